/*
 * Loops over the frames until the component is switched off, which stops the routine.
 */
#include "game/ui/widgets/GifAnimator.h"

#include "engine/ui/Image.h"

namespace Game {

Routine GifAnimator::Play() {
    while (true) {
        for (std::size_t i = 0; i < m_Images.size(); ++i) {
            m_TargetImage->Sprite = m_Images[i].Frame;
            co_await RealSeconds(m_Images[i].Delay);
        }
        // With no frames the inner loop never waits, and without this the game would hang.
        co_await NextFrame();
    }
}

}
