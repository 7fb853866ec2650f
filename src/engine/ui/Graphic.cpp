/*
 * Fades a graphic's alpha through a helper component on the same object, which every call sets up
 * afresh and which disables itself at the end.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/time/Time.h"

namespace Engine {

namespace {

class AlphaFade : public Component {
public:
    Ref<Graphic> Target;
    float From = 1;
    float To = 1;
    float Duration = 0;
    float Elapsed = 0;

    void OnFrame() override {
        Elapsed += Time::Delta();
        const bool over = Elapsed >= Duration;
        // A duration of 0 is over at once and never reaches the division.
        if (Target) Target->Tint.A = over ? To : Lerp(From, To, Elapsed / Duration);
        if (over) SetEnabled(false);
    }
};

}

void Graphic::CrossFadeAlpha(float alpha, float seconds) {
    AlphaFade& fade = Object().GetOrAdd<AlphaFade>();
    fade.Target = this;
    fade.From = Tint.A;
    fade.To = alpha;
    fade.Duration = seconds;
    fade.Elapsed = 0;
    fade.SetEnabled(true);
}

}
