#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "game/Game.h"
#include "game/core/SlowUpdateProc.h"
#include "game/core/pool/PoolManager.h"

namespace Game {

class MarkContainer;

/// One search that marks candidates on screen.
class ISeachProcess {
public:
    virtual ~ISeachProcess() = default;
    virtual void Initialize() = 0;
    virtual void Processing() = 0;
    virtual void Release() = 0;
};

/// The mark kinds that a search can show; the mark list has an entry for each.
struct SelectiveStringTagsContainer {
    static constexpr std::array<std::string_view, 6> MarkType{"None", "Pickup", "Kill", "Enter", "Exit", "Use"};
};

/// Orders components by the distance of their objects from the player, nearer first.
template <class T>
class DistanceComparer {
public:
    Vec3 playerPosition{};

    bool operator()(const Ref<T>& a, const Ref<T>& b) const {
        return LengthSquared(playerPosition - a->Object().Position()) <
               LengthSquared(playerPosition - b->Object().Position());
    }
};

/// Hangs a fixed number of marks on the nearest pooled objects of kind T that pass a condition.
template <class T>
class SearchProcess final : public ISeachProcess {
public:
    static constexpr int C_ARRAY_SIZE = 200;  ///< In-use objects beyond these are never considered.

    using Predicate = std::function<bool(const T&)>;

    int countMarks = 10;
    std::string markType = "Kill";
    Predicate Condition = [](const T&) { return true; };

    SearchProcess() = default;
    explicit SearchProcess(Predicate condition) : Condition(std::move(condition)) {}

    void Initialize() override;
    void Processing() override;
    void Release() override;

private:
    std::unique_ptr<std::array<Ref<T>, C_ARRAY_SIZE>> m_Founded;
    std::vector<Ref<MarkContainer>> containersMarks;
    DistanceComparer<T> comparer;
};

/// Runs one search every 0.3 s, and takes its marks away when destroyed.
class SearchProcessing : public Component {
public:
    static constexpr float Period = 0.3f;  ///< Seconds.

    std::unique_ptr<ISeachProcess> process;

    void Init();

protected:
    void OnPhysicsStep() override;
    void OnDestroyed() override;

private:
    std::optional<SlowUpdateProc> updateProcess;
    bool isInit = false;
};

/// A scene object named for the task kind that carries one search for each kind given.
SceneObject& MakeSearchObject(std::string_view kindName);
/// Destroys the object, which takes its marks away, and forgets it.
void DestroySearchObject(Ref<SceneObject>& search);
/// Adds a started search of T to the object.
template <class T>
void AddSearch(SceneObject& searchObject, int countMarks, std::string markType,
               typename SearchProcess<T>::Predicate condition = {}) {
    auto process =
        condition ? std::make_unique<SearchProcess<T>>(std::move(condition)) : std::make_unique<SearchProcess<T>>();
    process->countMarks = countMarks;
    process->markType = std::move(markType);
    SearchProcessing& search = searchObject.Add<SearchProcessing>();
    search.process = std::move(process);
    search.Init();
}

// Kept apart so that this header needs neither the marks nor the player.
namespace SearchSupport {
Ref<MarkContainer> AddMark(std::string_view markType);
void RemoveMark(Ref<MarkContainer> mark);
void SetTarget(const Ref<MarkContainer>& mark, Ref<SceneObject> target);
Vec3 PlayerPosition();
template <class T>
int InUse(std::span<Ref<T>> buffer) {
    return PoolManager::Instance()->GetItemInUse(buffer);
}
}

template <class T>
void SearchProcess<T>::Initialize() {
    m_Founded = std::make_unique<std::array<Ref<T>, C_ARRAY_SIZE>>();
    for (int i = 0; i < countMarks; ++i) containersMarks.push_back(SearchSupport::AddMark(markType));
}

template <class T>
void SearchProcess<T>::Processing() {
    std::array<Ref<T>, C_ARRAY_SIZE>& found = *m_Founded;
    const int count = SearchSupport::InUse<T>(std::span<Ref<T>>(found));
    if (count > 0) {
        comparer.playerPosition = SearchSupport::PlayerPosition();
        std::sort(found.begin(), found.begin() + count, comparer);
    }
    std::size_t filled = 0;
    for (int i = 0; i < count && filled < containersMarks.size(); ++i) {
        if (found[i] && Condition(*found[i])) SearchSupport::SetTarget(containersMarks[filled++], found[i]->Object());
    }
    for (; filled < containersMarks.size(); ++filled) SearchSupport::SetTarget(containersMarks[filled], nullptr);
}

template <class T>
void SearchProcess<T>::Release() {
    for (const Ref<MarkContainer>& mark : containersMarks) SearchSupport::RemoveMark(mark);
    containersMarks.clear();
}

}
