/*
 * Spawns the credits one line at a time and moves them up until they fade. OnCreated completes the
 * list of lines and works out how long one lives; each activation starts again from the first.
 * OnFrame adds a line when the last has moved far enough, and after the final one waits before the
 * list repeats. Lines already on screen keep moving during that wait.
 */
#include "game/ui/menu/CreditsManager.h"

#include "engine/ui/Widget.h"
#include "engine/ui/text/Label.h"
#include "game/core/music/BackgroundMusic.h"
#include "game/core/music/RadioManager.h"

namespace Game {

namespace {

constexpr float UsualFrame = 1.f / 60;
constexpr float FaintestAlpha = 0.1f;

}

void CreditsManager::OnCreated() {
    AppendMusicList();
    // A frame time of 0 would make the lifetime 0.
    const float frame = Time::Delta() > 0 ? Time::Delta() : UsualFrame;
    const float way = Distance(StartTextPosition->ScreenRect().Center(), EndTextPosition->ScreenRect().Center());
    // ScrollSpeed is per frame, so dividing by the frame time gives pixels a second: 600 pixels at
    // 1 a frame and 60 frames a second last 10 seconds.
    textLifeTime = way / (ScrollSpeed / frame);
}

void CreditsManager::AppendMusicList() {
    // These entries also keep the list from being empty, which CreateNextLine relies on when it
    // reads index 0.
    CreditsLines.insert(CreditsLines.end(), {" ", "Used music:"});
    const Ref<BackgroundMusic> music = BackgroundMusic::Instance();
    const AudioClipPtr playing = music ? music->GetAudioSource().Clip() : nullptr;
    const auto list = [&](const std::vector<AudioClipPtr>& clips) {
        for (const AudioClipPtr& clip : clips) {
            // The clip now playing is listed first, so it is left out by name here.
            if (!playing || clip->Name() != playing->Name()) CreditsLines.push_back(clip->Name());
        }
    };

    if (playing) CreditsLines.push_back(playing->Name());
    if (music) list(music->Clips);
    if (RadioManagerPrefub) {
        for (const auto& station : RadioManagerPrefub.Prototype().Get<RadioManager>()->Stations)
            list(station.AudioClips);
    }
    CreditsLines.push_back(" ");
}

void CreditsManager::OnActivated() {
    currentLineIndex = 0;
    waitTimer = 0;
    CreateNextLine();
}

void CreditsManager::OnDeactivated() {
    for (const Line& line : std::exchange(initedTexts, {})) {
        if (line.Text) line.Text->Object().Destroy();
    }
}

void CreditsManager::OnFrame() {
    if (waitTimer > 0) {
        waitTimer -= Time::Delta();
    } else if (HasRoomForLine()) {
        CreateNextLine();
    }
    MoveLines();
}

bool CreditsManager::HasRoomForLine() const {
    return !lastInitedText || Distance(lastInitedText->AnchoredPosition(), StartTextPosition->AnchoredPosition()) >
                                  TextSample.Prototype().Get<Widget>()->Size().y;
}

void CreditsManager::CreateNextLine() {
    SceneObject& line = TextSample.Instantiate(*CreditsPanel);
    lastInitedText = line.Get<Widget>();
    lastInitedText->SetAnchoredPosition(StartTextPosition->AnchoredPosition());
    line.Get<Label>()->Text = CreditsLines[currentLineIndex];
    initedTexts.push_back({line.Get<Label>(), Time::Now()});

    if (++currentLineIndex < CreditsLines.size()) return;
    currentLineIndex = 0;
    waitTimer = WaitTimeAfterFinishedLines;
}

void CreditsManager::MoveLines() {
    for (auto line = initedTexts.begin(); line != initedTexts.end(); ++line) {
        Label& text = *line->Text;
        text.Object().Translate(Axis::Up * ScrollSpeed);
        text.Tint.A = 1 - (Time::Now() - line->Born) / textLifeTime;
        // Reached after nine tenths of the lifetime: a line that lives 10 seconds goes after 9.
        if (text.Tint.A >= FaintestAlpha) continue;
        text.Object().Destroy();
        initedTexts.erase(line);
        // The erase has invalidated the iterator, so the pass must end here.
        return;
    }
}

}
