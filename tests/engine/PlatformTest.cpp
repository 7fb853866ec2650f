/*
 * Exercises the platform layer against the real system: settings that survive restarts, kills,
 * failed writes and damage, errors that name their file, links, large memory blocks and clocks.
 * The harsher settings tests use a second store, which a forked child fills before it is killed or
 * which is overwritten with rubbish. Process-wide state that a test changes, such as the file size
 * limit and its signal handler, is put back before the results are read.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Settings.h"
#include "support/WorldTest.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

/// Made as the tests were loaded, a moment after the system started them.
const WallClock::Stopwatch sinceLoaded;

class PlatformTest : public WorldTest {
protected:
    std::filesystem::path Other() const { return DataFolder() / "other.db"; }

    /// Runs `work` on the other store in a process that is then killed without warning.
    void DieAfter(const std::function<void()>& work) {
        // The child inherits a copy of the whole test process. SIGKILL ends it without destructors
        // or exit handlers, so nothing gets saved on the way out and the child does not carry on
        // with the remaining tests.
        const pid_t child = fork();
        if (child == 0) {
            Settings::Open(Other());
            work();
            raise(SIGKILL);
        }
        // The store is reopened once the child is gone, so that the parent reads what the kill
        // left behind.
        waitpid(child, nullptr, 0);
        Settings::Open(Other());
    }
};

TEST_F(PlatformTest, SettingsKeepTheirKindsAcrossARestart) {
    // The length is given because the text contains a zero byte, at which a plain conversion would
    // stop. The quote would end a string literal if the text were pasted into an SQL statement.
    const std::string awkward("'); DROP TABLE settings; --\0\xC3\xA9", 30);
    Settings::SetString(awkward, awkward);
    Settings::SetInt("int", -7);
    Settings::SetFloat("float", 2);
    Settings::SetInt("gone", 1);
    Settings::Save();
    // Deleted after the last explicit save, so the restart itself has to carry the deletion over.
    Settings::Delete("gone");
    Restart();

    EXPECT_EQ(Settings::GetString(awkward), awkward);
    EXPECT_EQ(Settings::GetInt("int"), -7);
    EXPECT_EQ(Settings::GetFloat("float"), 2);
    // Kinds are not converted: asking for a stored float as an int gives the default.
    EXPECT_EQ(Settings::GetInt("float", 5), 5);
    EXPECT_FALSE(Settings::Has("gone"));
}

TEST_F(PlatformTest, AKillLosesNoSaveAndTearsNoBatch) {
    DieAfter([this] {
        Settings::SetInt("saved", 1);
        Settings::Save();
        Settings::SetInt("flushed", 1);
        // Running frames must write pending changes even though Save is not called for them.
        RunFrames();
        const Settings::Batch batch;
        Settings::SetInt("half", 1);
        Settings::Save();
        // Raised here while the batch is still open, since leaving the function would end the
        // batch first. The Save inside it must therefore not have written its half.
        raise(SIGKILL);
    });
    EXPECT_TRUE(Settings::Has("saved"));
    EXPECT_TRUE(Settings::Has("flushed"));
    EXPECT_FALSE(Settings::Has("half"));
}

TEST_F(PlatformTest, AFullDiskIsReportedOnceAndTheChangesAreSavedLater) {
    Settings::SetInt("before", 1);
    Settings::Save();

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // A limit of one byte makes file writes fail much as a full disk would. The hard limit keeps
    // its value, because an ordinary process could not raise it again.
    const rlimit full{1, roomy.rlim_max};
    // Exceeding the limit sends SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write return an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    for (int value = 1; value <= 3; ++value) {
        Settings::SetInt("during", value);
        Settings::Save();
    }
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, handler);
    // Three saves fail in a row but give one report, and the last value, 3, is still kept for a
    // later save.
    EXPECT_EQ(TakeErrors("cannot be saved"), 1);

    Restart();
    EXPECT_EQ(Settings::GetInt("before"), 1);
    EXPECT_EQ(Settings::GetInt("during"), 3);
}

TEST_F(PlatformTest, ADamagedStoreIsSetAsideAndNeverOverwritten) {
    for (const std::string number : {"1", "2"}) {
        const std::string rubbish = std::string(5000, 'x') + number;
        // Moves the settings to another file first, so that the store is not open while it is
        // overwritten. The second round must get a new number and leave the first damaged copy
        // alone.
        Settings::Open(DataFolder() / "elsewhere.db");
        Files::Write(Other(), rubbish);
        Settings::Open(Other());
        EXPECT_EQ(Files::Read(Other().string() + ".damaged-" + number), rubbish);
        EXPECT_THAT(Warnings().back(), HasSubstr("starting afresh"));
    }
}

TEST_F(PlatformTest, FailuresNameTheirFile) {
    EXPECT_THAT([] { Files::ReadAsset("absent.txt"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("absent.txt")));
    // /dev/null is not a folder, so no file can be created beneath it.
    EXPECT_THAT([] { Settings::Open("/dev/null/settings.db"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("/dev/null")));
}

TEST_F(PlatformTest, OnlyWebAndStoreLinksAreOpened) {
    for (const char* address : {"file:///etc/passwd", "--help", "https://example.org"})
        Device::Current().OpenLink(address);
    EXPECT_THAT(Device::Current().LinksToOpen, testing::ElementsAre("https://example.org"));
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
TEST_F(PlatformTest, ALargeBlockHasPagesOfItsOwnEvenAfterALargerOneWasFreed) {
    // Through a volatile pointer, so that the blocks are really taken.
    const auto take = [](std::size_t bytes) {
        void* volatile block = std::malloc(bytes);
        std::memset(block, 1, bytes);
        return block;
    };
    // glibc normally raises its threshold for separately mapped blocks when such a block is freed,
    // so the smaller block taken next would come from the shared heap. Freeing a larger one first
    // provokes that.
    std::free(take(8 * LargeBlockBytes));
    // hblkhd counts the bytes in separately mapped blocks. It is read after the first free, so it
    // can serve as the baseline for both checks.
    const std::size_t apartBefore = mallinfo2().hblkhd;
    void* block = take(2 * LargeBlockBytes);
    EXPECT_GE(mallinfo2().hblkhd, apartBefore + 2 * LargeBlockBytes);
    std::free(block);
    EXPECT_EQ(mallinfo2().hblkhd, apartBefore) << "The freed block went back to the system";
}
#endif

TEST_F(PlatformTest, TheTimeSinceLaunchCountsFromTheStartOfTheProcess) {
    const double launched = WallClock::SecondsSinceLaunch();
    // The system tells the start to a hundredth of a second.
    EXPECT_GE(launched, sinceLoaded.Seconds() - 0.02);
    EXPECT_LT(launched, sinceLoaded.Seconds() + 5);
}

TEST_F(PlatformTest, LocalDaysBeginAtMidnightEvenForTickZero) {
    const WallClock::Ticks noon = WallClock::Now();
    EXPECT_EQ(noon - WallClock::LocalMidnight(noon), WallClock::TicksPerDay / 2);
    // Midnight before tick zero may be negative, so the division into days has to round down and
    // not towards zero.
    EXPECT_LE(WallClock::LocalMidnight(0), 0);
    EXPECT_GT(WallClock::LocalMidnight(0), -WallClock::TicksPerDay);
}

}
