/*
 * Assembles the arena's three game modes out of shared rule objects. Small helpers make the health
 * modifiers, enemy sequences, spawners and result tables. The ModeAssets constructor fills the
 * rules with them, groups the rules into modes, and gives each mode its menu look. A rule listed
 * by several modes is one object, so a change to it or to its state reaches all of those modes.
 * Everything is set before the rules are activated at the constructor's end.
 */
#include "content/arena/ArenaModes.h"

#include "content/arena/Arena.h"
#include "content/cutscenes/Cutscenes.h"
#include "content/enemies/Enemies.h"
#include "content/modelling/Palette.h"
#include "content/scenes/Layers.h"
#include "content/screens/kit/Icons.h"
#include "game/camera/CameraManager.h"
#include "game/characters/damage/HitEntity.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/player/PlayerManager.h"
#include "game/modes/ArenaScores.h"

namespace Content::Arena {
namespace {

using namespace Game;
using Enemies::Kind;

constexpr float SpawnInterval = 1;  ///< Seconds between enemies.

/// Health along a straight curve from the first to the last key, then `perStep` more for each step past it.
template <class Modifier>
HitEntityModifierPtr Growing(Kind kind, float firstHealth, float lastKey, float lastHealth, float perStep) {
    auto modifier = std::make_shared<Modifier>();
    // Key 0 holds the first health, so a wave walker climbs from 50 to 170 over ten keys, 12 for
    // each.
    modifier->HealthCurve = Curve::Linear({{0, firstHealth}, {lastKey, lastHealth}});
    modifier->HealthInfiniteCoef = perStep;
    // Chosen so that perStep * step + offset equals lastHealth at lastKey, which leaves no jump
    // where the curve hands over to the line. For wave walkers the offset is 170 - 25 * 10 = -80,
    // and step 11 gives 25 * 11 - 80 = 195.
    modifier->HealthInfiniteOffset = lastHealth - perStep * lastKey;
    modifier->m_Attacks = Enemies::Attacks(kind);
    return modifier;
}

/// By the wave, 25 more for each wave past the tenth.
HitEntityModifierPtr WaveModifier(Kind kind, float firstHealth, float tenthHealth) {
    // Up to the tenth wave the kinds grow at their own pace: 12 a wave for walkers, 7.5 for
    // runners, 26 for hulks. After it they share the 25, so the gaps between them stay as they
    // are.
    return Growing<WaveHitEntityModifier>(kind, firstHealth, 10, tenthHealth, 25);
}

/// By the minutes survived, 30 more for each minute past the eighth.
HitEntityModifierPtr SurvivalModifier(Kind kind, float firstHealth, float eighthHealth) {
    // Before the eighth minute a walker gains 18.75 a minute and a hulk 41.25. The shared 30 after
    // it therefore speeds walkers up and slows hulks down.
    return Growing<SurvivalHitEntityModifier>(kind, firstHealth, 8, eighthHealth, 30);
}

// One modifier for each kind, shared by the subblocks of a sequence set. The sets are filled by
// position, so the order of the fields matters.
struct Modifiers {
    HitEntityModifierPtr Walker, Runner, Hulk;
};

GenerableSubblock Of(int count, Kind kind, const Modifiers& modifiers) {
    // Any kind other than runner and hulk takes the walker's modifier, its health and attacks
    // included. A new kind needs a field in Modifiers and a case here.
    const HitEntityModifierPtr& modifier = kind == Kind::ZombieRunner ? modifiers.Runner
                                           : kind == Kind::ZombieHulk ? modifiers.Hulk
                                                                      : modifiers.Walker;
    return {count, Enemies::Template(kind), modifier};
}

// The blocks keep the order in which they are listed.
GenerableDataPtr Sequence(std::vector<GenerableBlock> blocks) {
    auto data = std::make_shared<GenerableData>();
    data->m_Blocks = std::move(blocks);
    return data;
}

// The head counts are fixed in each sequence, while the modifiers raise health by the wave.
// Difficulty is therefore tuned in two places: the counts here and the curves in WaveModifier.
std::vector<CycleGenerableDataArray> WaveSequences() {
    const Modifiers m{WaveModifier(Kind::ZombieWalker, 50, 170), WaveModifier(Kind::ZombieRunner, 35, 110),
                      WaveModifier(Kind::ZombieHulk, 160, 420)};
    using enum Kind;
    // clang-format off
    const GenerableDataPtr first = Sequence({{false, {Of(3, ZombieWalker, m)}}});
    // Two walkers, then four enemies of two kinds: six against the first sequence's three.
    const GenerableDataPtr second = Sequence({{false, {Of(2, ZombieWalker, m)}}, {true, {Of(2, ZombieWalker, m), Of(2, ZombieRunner, m)}}});
    // Seven in all, with the first hulk set apart in a block of its own.
    const GenerableDataPtr third = Sequence({{true, {Of(3, ZombieRunner, m), Of(3, ZombieWalker, m)}}, {false, {Of(1, ZombieHulk, m)}}});
    // Ten in all, and here the hulk comes in the opening block.
    const GenerableDataPtr fourth = Sequence({{false, {Of(1, ZombieHulk, m), Of(2, ZombieRunner, m)}}, {true, {Of(4, ZombieWalker, m), Of(3, ZombieRunner, m)}}});
    // Eleven in all: nine of the three kinds, then two hulks.
    const GenerableDataPtr endless = Sequence({{true, {Of(4, ZombieWalker, m), Of(4, ZombieRunner, m), Of(1, ZombieHulk, m)}},
                                               {false, {Of(2, ZombieHulk, m)}}});
    // clang-format on
    return {{1, {first, second, third, fourth}}, {0, {endless}}};
}

// The sequences hold 13, 13 and 16 enemies. Hulks are missing from the first, so the player meets
// walkers and runners before them.
std::vector<CycleGenerableDataArray> SurvivalSequences() {
    const Modifiers m{SurvivalModifier(Kind::ZombieWalker, 50, 200), SurvivalModifier(Kind::ZombieRunner, 35, 130),
                      SurvivalModifier(Kind::ZombieHulk, 170, 500)};
    using enum Kind;
    // clang-format off
    const GenerableDataPtr warmUp = Sequence({{false, {Of(6, ZombieWalker, m)}}, {true, {Of(4, ZombieWalker, m), Of(3, ZombieRunner, m)}}});
    const GenerableDataPtr pressing = Sequence({{true, {Of(6, ZombieRunner, m), Of(6, ZombieWalker, m)}}, {false, {Of(1, ZombieHulk, m)}}});
    const GenerableDataPtr horde = Sequence({{true, {Of(8, ZombieWalker, m), Of(6, ZombieRunner, m), Of(2, ZombieHulk, m)}}});
    // clang-format on
    return {{1, {warmUp, pressing}}, {0, {horde}}};
}

GenerableDataPtr TutorialSequence() {
    auto gentle = std::make_shared<SimpleHitEntityModifier>();
    // A flat 40, below the 50 at which a walker's curve starts in the other modes. No curve is
    // involved, so the training stays equally easy however long it lasts.
    gentle->m_Health = 40;
    gentle->m_Attacks = Enemies::Attacks(Kind::ZombieWalker);
    // Written out without Of, which would pick one of the growing modifiers.
    return Sequence({{false, {{3, Enemies::Template(Kind::ZombieWalker), gentle}}}});
}

template <class Generator>
std::shared_ptr<Generator> Spawner() {
    // Sets what the three generators have in common. The caller adds the enemy data, and may
    // override a value afterwards, as the training does with the interval.
    auto generator = std::make_shared<Generator>();
    generator->m_GenerateTime = SpawnInterval;
    generator->m_SpawnPoints = SpawnPoints();
    // The test sphere looks for the floor alone, which holds spawns back until the arena stands.
    generator->m_SpawnMask = ~LayerMask::Of(Layer::Terrain);
    // The spawn points stand 0.3 above the sand, less than this radius, so a sphere around one
    // reaches the floor.
    generator->m_SpawnRadius = 1;
    return generator;
}

// Both tables list their lines from the highest result down.
ResultTableObject DefaultTable(std::vector<ResultLine> lines) {
    return {.m_Invers = false, .m_ResultLines = std::move(lines)};
}

// Built at the first call and kept. The result rule and the mode's look both take their defaults
// from here, so the two agree.
const ResultTableObject& WaveDefaults() {
    static const ResultTableObject table = DefaultTable(
        {{"Iron Mara", 12}, {"Pell the Quick", 9}, {"Dusty Okon", 7}, {"Brisk Ulla", 5}, {"Tam Cobble", 3}});
    return table;
}

// The top result, 420, lies above the gold stage of 360 given in the constructor, just as the
// waves' 12 lies above their 10.
const ResultTableObject& SurvivalDefaults() {
    static const ResultTableObject table = DefaultTable(
        {{"Iron Mara", 420}, {"Grim Seddon", 300}, {"Pell the Quick", 210}, {"Nell Varga", 150}, {"Tam Cobble", 90}});
    return table;
}

/// A round that starts over stands the hero where the first one began, facing the sand, with the view behind him.
/// Otherwise he gets up where he fell, most often against the pit's wall, with the view on the wall or inside him
/// and the next enemies behind his back.
class BackToTheEntry : public RuleInterpreter {
public:
    void RuleRestart() override {
        // The routine outlasts this call and runs over several frames, so it is handed to the
        // manager. It is static and uses nothing of the rule object. Without a manager the hero
        // stays where he is.
        if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance()) {
            interactions->Start(StandAtTheEntry());
        }
    }

private:
    static Routine StandAtTheEntry() {
        // He may still lie as he fell for a moment after the revival, and a teleport waits for him to stand. One
        // who stays down (the round ended again at once) is left where he is.
        constexpr int LongestLie = 120;  // Frames.
        Ref<Player> hero = PlayerManager::CurrentPlayer();
        // Waits through frames 0 to 119 and gives up at 120, about two seconds at 60 frames a
        // second. A missing hero ends the loop at once and is caught by the check further down.
        for (int frame = 0; hero && (hero->IsDead() || hero->CurrentRagdoll()); ++frame) {
            if (frame == LongestLie) co_return;
            co_await EndOfFrame();
            // Looked up again after each wait, because the current player may have changed in the
            // meantime.
            hero = PlayerManager::CurrentPlayer();
        }
        // The revival blends the view back from the one of his death. He turns to where the view looks, so until
        // the blend is over he would turn away from the sand again.
        if (const Ref<CameraManager> camera = CameraManager::Instance()) co_await Seconds(camera->TransitionTimeMax());
        // The blend took time, so the hero and both managers are fetched afresh instead of
        // trusting what was found before it.
        hero = PlayerManager::CurrentPlayer();
        const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
        const Ref<CameraManager> camera = CameraManager::Instance();
        // He may have died again during the blend; then the next restart places him.
        if (!hero || hero->IsDead() || !interactions || !camera || !camera->GetCurrentCameraMode()) co_return;
        const SpatialPoint entry = EntryPoint();
        // The same point that the Scene rule receives in the constructor, so a restart and a first
        // entry match.
        interactions->TeleportPlayerToPosition(entry.position, entry.rotation);
        camera->GetCurrentCameraMode()->Reset();
    }
};

// The interpreters keep the order given here, on which BackToTheEntry depends.
RulePtr RuleOf(std::vector<RuleInterpreterPtr> interpreters) {
    auto rule = std::make_shared<Rule>();
    rule->m_RuleInterpreters = std::move(interpreters);
    return rule;
}

// The three thresholds are passed from lowest to highest, in the units of the mode's result.
std::vector<VisualGameMode::ProgressStage> Stages(float bronze, float silver, float gold) {
    return {{Icons::Colored(Icon::Star, Color::Hex(0xC8834A)), bronze},
            {Icons::Colored(Icon::Trophy, Color::Hex(0xC9D2DC)), silver},
            {Icons::Colored(Icon::Crown), gold}};
}

}

// The order of the steps matters: rules, then modes, then looks and info managers. Each step
// copies shared pointers made by an earlier one, so a step moved up would store null pointers.
ModeAssets::ModeAssets() {
    Death = std::make_shared<DeadIsEndGameInterpreter>();
    Menu = std::make_shared<MenuIsEndGameInterpreter>();
    Map = std::make_shared<MapSettingInterpreter>();
    Map->m_HasSignal = false;
    Scene = std::make_shared<TeleportLoadSceneInterpreter>();
    Scene->m_LoadableScene = SceneName;
    Scene->playerPoint = EntryPoint();

    WaveEnemies = Spawner<WaveNPCGeneratorInterpreter>();
    WaveEnemies->dataArrays = WaveSequences();
    SurvivalEnemies = Spawner<NonstopNPCGeneratorInterpreter>();
    SurvivalEnemies->dataArrays = SurvivalSequences();
    SurvivalEnemies->MaxCount = 10;
    TutorialEnemies = Spawner<TutorialNPCGeneratorInterpreter>();
    TutorialEnemies->m_GeneratorData = TutorialSequence();
    // Replaces the one-second interval that Spawner has set, so it must come after that call.
    TutorialEnemies->m_GenerateTime = 2;

    WaveTable = std::make_shared<WaveResultTableInterpreter>();
    WaveTable->DefaultResultTable = WaveDefaults();
    SurvivalTable = std::make_shared<SurvivalResultTableInterpreter>();
    SurvivalTable->DefaultResultTable = SurvivalDefaults();
    SurvivalClock = std::make_shared<SurvivalTimerInterpreter>();
    Poison = std::make_shared<ZombiePosionInterpreter>();
    Poison->IncreaseTime = 5;
    Poison->DecreaseTime = 3;
    Poison->MaxTime = 10;
    Poison->PercentDamagePerSecond = 0.05f;
    // Needs the generator made above, the very object that the Survival mode lists.
    Poison->ZombieGenerator = SurvivalEnemies;
    TutorialDialog = std::make_shared<TutorialInterpreter>();
    TutorialDialog->m_TutorialDialog = ArenaTutorialDialog();
    SurvivalChips = std::make_shared<SurvivorRouletteRule>();
    WaveChips = std::make_shared<WaveRouletteRule>();

    // After the teleport rule, which revives him at a restart.
    const RulePtr arena = RuleOf({Scene, Map, std::make_shared<BackToTheEntry>()});
    // Like the arena rule, a single object that all three modes list.
    const RulePtr ending = RuleOf({Death, Menu});
    const auto mode = [](std::vector<RulePtr> rules) {
        auto made = std::make_shared<GameMode>();
        made->m_rules = std::move(rules);
        return made;
    };
    Waves = mode({arena, ending, RuleOf({WaveEnemies}), RuleOf({WaveTable}), RuleOf({WaveChips})});
    Survival = mode({arena, ending, RuleOf({SurvivalEnemies, Poison}), RuleOf({SurvivalClock, SurvivalTable}),
                     RuleOf({SurvivalChips})});
    // Training shares the waves' result rule but has neither chips nor a clock.
    Tutorial = mode({arena, ending, RuleOf({TutorialEnemies, TutorialDialog}), RuleOf({WaveTable})});

    Getter = std::make_shared<VariableGameModeGetter>();
    // Gives the getter a mode from the start, before another is put in its place.
    Getter->m_Mode = Waves;

    // The table is optional, for a mode that ranks nobody.
    const auto look = [](std::string name, std::string description, GameModePtr gameMode,
                         std::optional<ResultTableObject> table, std::string key, SpritePtr icon,
                         std::vector<VisualGameMode::ProgressStage> stages) {
        auto made = std::make_shared<VisualGameMode>();
        made->m_ModeName = std::move(name);
        made->m_Description = std::move(description);
        made->m_gameMode = std::move(gameMode);
        made->m_DefaultTable = std::move(table);
        made->TableKey = std::move(key);
        made->m_Icon = std::move(icon);
        made->progressStages = std::move(stages);
        return made;
    };
    // The text promises waves that grow; the counts in WaveSequences and the curves in
    // WaveModifier have to bear it out.
    WavesLook = look("Waves",
                     "The gates open in waves. Clear the sand of every zombie and the next wave comes, bigger and "
                     "tougher. How many waves can you stand?",
                     Waves, WaveDefaults(), std::string(ArenaWave::WaveResultKey),
                     Icons::Badge(Icon::Skull, Palette::Red), Stages(3, 6, 10));
    // The text describes the Poison rule, so the two must change together.
    SurvivalLook = look("Survival",
                        "They never stop coming. Keep hitting them: every moment you spend without a blow lets the "
                        "zombie poison rise, and once it is full it eats your health.",
                        Survival, SurvivalDefaults(), std::string(SurvivalTimer::SurvivalResultKey),
                        Icons::Badge(Icon::Clock, Palette::Teal), Stages(60, 180, 360));
    // The three zombies named here are the count in TutorialSequence. There is no table, key or
    // stage, as training has no ranking to show.
    TutorialLook =
        look("Training", "Three slow zombies and the coach's advice: learn the pit before the crowd judges you.",
             Tutorial, std::nullopt, {}, Icons::Badge(Icon::Info, Palette::Amber), {});

    // Held by its own type first, so that its mode can be set before it is stored under the
    // general pointer type.
    auto waveInfo = std::make_shared<WaveInfoManager>();
    waveInfo->ManagmentObject = Waves;
    WaveInfo = waveInfo;
    auto survivalInfo = std::make_shared<SurvivalInfoManager>();
    survivalInfo->ManagmentObject = Survival;
    SurvivalInfo = survivalInfo;

    // The assets are enabled before any game is played or ends.
    Scene->OnActivated();
    // The tables have received their default results by now.
    WaveTable->OnActivated();
    SurvivalTable->OnActivated();
}

// The body runs before the members are released, so the Scene rule is still whole when it is
// deactivated.
ModeAssets::~ModeAssets() {
    Scene->OnDeactivated();
}

// The set belongs to the world, so a reference to it must not be kept beyond the world's life.
ModeAssets& Assets() {
    return World::Service<ModeAssets>();
}

}
