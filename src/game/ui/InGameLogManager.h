#pragma once

#include <deque>

#include "game/Game.h"
#include "game/ui/MessageType.h"

namespace Engine {
class Label;
class Widget;
}

namespace Game {

/// The HUD's message log: short coloured lines, one after another, a few at a time. It runs on game time.
class InGameLogManager : public Component {
public:
    Template TextSample;  ///< A pooled label.
    Ref<SceneObject> InGameLogPanel;
    Ref<Widget> StartTextPosition;  ///< While it is hidden, messages wait.
    int MaxMessageCount = 4;        ///< The line that makes this many pushes the oldest out.
    float StartedShowTime = 0.5f;   ///< Seconds between two lines, at least.
    float MessageLifeTime = 4;

    /// Throws when the scene has none.
    static Ref<InGameLogManager> Instance() { return instance.OrFail("InGameLogManager is not initialized"); }

    void RegisterNewMessage(MessageType messageType, std::string_view specificString);
    bool LogFree() const { return Time::Now() > lastMessageShowedTime + StartedShowTime; }
    void RemoveMessageImmediate(Ref<Label> message);

protected:
    void OnCreated() override { instance = this; }
    void OnFrame() override;

private:
    struct ShownLine {
        Ref<Label> Line;
        Task Removal;
    };

    void ShowNext();
    Routine RemoveLater(Ref<Label> message);

    static inline Ref<InGameLogManager> instance;

    float lastMessageShowedTime = 0;
    std::deque<Ref<Label>> messageStack;
    std::vector<ShownLine> showedMessage;
};

}
