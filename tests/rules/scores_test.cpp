// The score file read and written in a folder of its own, never the game's.

#include "scores.h"
#include <gtest/gtest.h>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <grp.h>
#include <pwd.h>
#include <set>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs each test in a fresh temporary folder, where "RGB.dat" is the test's own.
class ScoreFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tintalla-scores-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
        ASSERT_EQ(chdir(folder.c_str()), 0);
    }
    void TearDown() override
    {
        ASSERT_EQ(chdir(previous), 0);
        chmod(folder.c_str(), 0700);  // a test may have closed it
        std::system(("rm -rf '" + folder + "'").c_str());
    }
    static void WriteFile(const std::string& text)
    {
        std::ofstream file("RGB.dat", std::ios::binary);
        file << text;
    }
    static std::string ReadFile(const char* name = "RGB.dat")
    {
        std::ifstream file(name, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static std::vector<int> Loaded()
    {
        ScoreList scores;
        LoadScores(scores);
        return std::vector<int>(scores.begin(), scores.end());
    }
    std::string folder;
    char previous[4096];
};

struct LoadCase {
    const char* name;
    const char* file;
    std::vector<int> values;
};

const LoadCase LoadCases[] = {
    {"best first", "9\n8\n7\n6\n5\n4\n3\n2\n1\n0\n", {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    {"lines keep their places", "1\n\n3\nabc\n5\n6\n7\n8\n9\n10\n", {1, 0, 3, 0, 5, 6, 7, 8, 9, 10}},
    {"atoi forms", "  42\n+5\n-7\n12abc\n3.9\n\t8\n0\n-0\n007\n-\n", {42, 5, -7, 12, 3, 8, 0, 0, 7, 0}},
    {"decimal only", "010\n08\n0x1F\n-010\n 0012\n1e3\n0\n0\n0\n0\n", {10, 8, 0, -10, 12, 1, 0, 0, 0, 0}},
    {"past the int range", "99999999999\n-99999999999\n2147483647\n-2147483648\n2147483648\n"
                           "99999999999999999999999\n0\n0\n0\n0\n",
     {INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MAX, 0, 0, 0, 0}},
    {"tenth line without a break", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"carriage returns", "100\r\n90\r\n80\r\n70\r\n60\r\n50\r\n40\r\n30\r\n20\r\n10\r\n",
     {100, 90, 80, 70, 60, 50, 40, 30, 20, 10}},
    {"more than ten lines", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"fewer lines, last with a break", "5\n4\n", {5, 4, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"fewer lines, last without a break", "5\n4", {5, 4, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"empty file", "", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"out of order and negative", "3\n-20\n50\n0\n0\n0\n0\n0\n0\n7\n", {3, -20, 50, 0, 0, 0, 0, 0, 0, 7}},
};

TEST_F(ScoreFileTest, LoadReadsTenValuesByPosition)
{
    for (const LoadCase& c : LoadCases) {
        WriteFile(c.file);
        EXPECT_EQ(Loaded(), c.values) << c.name;
    }
}

TEST_F(ScoreFileTest, MissingFileGivesTenZerosAndIsNotCreated)
{
    EXPECT_EQ(Loaded(), std::vector<int>(10, 0));
    EXPECT_NE(access("RGB.dat", F_OK), 0);
}

TEST_F(ScoreFileTest, LoadAppendsToWhatTheListHolds)
{
    WriteFile("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
    ScoreList scores = {77};
    LoadScores(scores);
    EXPECT_EQ(scores.size(), 11u);
    EXPECT_EQ(scores.front(), 77);
    EXPECT_EQ(scores.back(), 10);
}

TEST_F(ScoreFileTest, FirstGameOnZerosWritesTenLinesAndKeepsEleven)
{
    ScoreList scores;
    LoadScores(scores);
    scores.push_back(135);
    SaveScores(scores);
    EXPECT_EQ(ReadFile(), "135\n0\n0\n0\n0\n0\n0\n0\n0\n0\n");
    EXPECT_EQ(scores.size(), 11u);
    EXPECT_EQ(scores.front(), 135);
    struct stat info;
    ASSERT_EQ(stat("RGB.dat", &info), 0);
    mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(info.st_mode & 07777, 0666 & ~mask);  // the bits any new file of the player's gets
}

TEST_F(ScoreFileTest, SaveSortsBestFirstNegativesBelowZeroAndWritesOnlyTen)
{
    ScoreList scores = {3, -20, 50, 0, 7, 7, 1, 2, 9, 4, 8, -1, 6};
    SaveScores(scores);
    EXPECT_EQ(ReadFile(), "50\n9\n8\n7\n7\n6\n4\n3\n2\n1\n");
    EXPECT_EQ(std::vector<int>(scores.begin(), scores.end()),
              (std::vector<int>{50, 9, 8, 7, 7, 6, 4, 3, 2, 1, 0, -1, -20}));
}

TEST_F(ScoreFileTest, SavedFileReadsBackTheSameTen)
{
    ScoreList scores = {120, -3, 2147483647, 0, 45, 45, 9, -2147483647 - 1, 17, 1000};
    SaveScores(scores);
    ScoreList again;
    LoadScores(again);
    EXPECT_EQ(again, scores);
}

TEST_F(ScoreFileTest, UnwritableFileIsLeftAloneAndTheListStillSorted)
{
    ASSERT_EQ(mkdir("RGB.dat", 0755), 0);  // a folder where the file should be: no one can open it for writing
    ScoreList scores = {1, 5, 3, 0, 0, 0, 0, 0, 0, 0, 4};
    SaveScores(scores);
    EXPECT_EQ(std::vector<int>(scores.begin(), scores.end()),
              (std::vector<int>{5, 4, 3, 1, 0, 0, 0, 0, 0, 0, 0}));
    struct stat info;
    ASSERT_EQ(stat("RGB.dat", &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(Loaded(), std::vector<int>(10, 0));  // and reading it back fails quietly into zeros
}

// The user a save runs as where it must not be root: "nobody" when the tests run as root, else the tester.
uid_t Player()
{
    return geteuid() == 0 ? getpwnam("nobody")->pw_uid : geteuid();
}

// The player's group.
gid_t PlayerGroup()
{
    return geteuid() == 0 ? getpwnam("nobody")->pw_gid : getegid();
}

// Hands the named file to the player.
void GiveToPlayer(const char* name)
{
    ASSERT_EQ(chown(name, Player(), PlayerGroup()), 0);
}

// A way a save can meet the file, and whether the new lines get there.
struct SaveRoad {
    const char* name;
    void (*setUp)();     // lays out the folder around a file of the ten old lines
    bool asPlayer;       // the save runs as Player(), not as the tester
    rlim_t sizeLimit;    // the largest file, in bytes, the save may write
    bool saved;          // the new lines reach the file; otherwise it keeps the old ones byte for byte
    const char* seenAs;  // the name the lines are read back through
};

void PrintTo(const SaveRoad& road, std::ostream* out)
{
    *out << road.name;
}

const char* const OldLines = "9\n8\n7\n6\n5\n4\n3\n2\n1\n0\n";
const char* const NewLines = "135\n9\n8\n7\n6\n5\n4\n3\n2\n1\n";

// Writes the old lines into the named file.
void WriteOldLines(const char* name)
{
    std::ofstream(name, std::ios::binary) << OldLines;
}

const SaveRoad SaveRoads[] = {
    {"WritesFailAtTheFirstByte", [] { WriteOldLines("RGB.dat"); }, false, 0, false, "RGB.dat"},
    {"WritesFailPartway", [] { WriteOldLines("RGB.dat"); }, false, 7, false, "RGB.dat"},
    {"ReadOnlyFileInAnOpenFolder",
     [] {
         WriteOldLines("RGB.dat");
         GiveToPlayer("RGB.dat");
         ASSERT_EQ(chmod("RGB.dat", 0444), 0);
         ASSERT_EQ(chmod(".", 0777), 0);
     },
     true, RLIM_INFINITY, false, "RGB.dat"},
    {"FolderClosedToNewFiles",
     [] {
         WriteOldLines("RGB.dat");
         GiveToPlayer("RGB.dat");
         ASSERT_EQ(chmod(".", 0555), 0);
     },
     true, RLIM_INFINITY, true, "RGB.dat"},
    {"LinkToTheTable",
     [] {
         WriteOldLines("table");
         ASSERT_EQ(symlink("table", "RGB.dat"), 0);
     },
     false, RLIM_INFINITY, true, "table"},
    {"FileWithASecondName",
     [] {
         WriteOldLines("RGB.dat");
         ASSERT_EQ(link("RGB.dat", "second"), 0);
     },
     false, RLIM_INFINITY, true, "second"},
    {"UnusualPermissionBits",
     [] {
         WriteOldLines("RGB.dat");
         ASSERT_EQ(chmod("RGB.dat", 0604), 0);
     },
     false, RLIM_INFINITY, true, "RGB.dat"},
    {"AnotherUsersFile",
     [] {
         if (geteuid() != 0)
             GTEST_SKIP() << "needs root to give the file away";
         WriteOldLines("RGB.dat");
         GiveToPlayer("RGB.dat");
     },
     false, RLIM_INFINITY, true, "RGB.dat"},
    {"NothingWhereNothingMayBeMade", [] { ASSERT_EQ(chmod(".", 0555), 0); },
     true, RLIM_INFINITY, false, "RGB.dat"},
};

class SaveRoadTest : public ScoreFileTest, public testing::WithParamInterface<SaveRoad> {
protected:
    // The names in the folder.
    static std::set<std::string> Names()
    {
        std::set<std::string> names;
        DIR* folder = opendir(".");
        while (dirent* entry = readdir(folder))
            names.insert(entry->d_name);
        closedir(folder);
        return names;
    }
    // Saves the old lines and 135 in a child process, so that its user and file size limit end with it.
    static void SaveInChild(const SaveRoad& road)
    {
        pid_t child = fork();
        if (child == 0) {
            signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
            const struct rlimit limit = {road.sizeLimit, road.sizeLimit};
            bool ready = road.sizeLimit == RLIM_INFINITY || setrlimit(RLIMIT_FSIZE, &limit) == 0;
            if (road.asPlayer && geteuid() == 0)
                ready = ready && setgroups(0, nullptr) == 0 && setgid(PlayerGroup()) == 0 && setuid(Player()) == 0;
            ScoreList scores = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 135};
            SaveScores(scores);
            _exit(ready ? 0 : 1);
        }
        int status = -1;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the saving process failed";
    }
};

// A save puts the new lines in whole or leaves the old ones byte for byte, and the file keeps what it was: a link
// stays a link, a second name sees the same lines, and owner, bits and the folder's names stay as they were.
TEST_P(SaveRoadTest, LandsWholeOrNotAtAllAndKeepsTheFile)
{
    const SaveRoad& road = GetParam();
    road.setUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    struct stat before = {}, after = {}, linkBefore = {}, linkAfter = {};
    bool existed = stat("RGB.dat", &before) == 0;
    lstat("RGB.dat", &linkBefore);
    const std::set<std::string> names = Names();

    SaveInChild(road);

    EXPECT_EQ(Names(), names);
    if (!existed)
        return;
    EXPECT_EQ(ReadFile(road.seenAs), road.saved ? NewLines : OldLines);
    ASSERT_EQ(stat("RGB.dat", &after), 0);
    ASSERT_EQ(lstat("RGB.dat", &linkAfter), 0);
    EXPECT_EQ(S_ISLNK(linkAfter.st_mode), S_ISLNK(linkBefore.st_mode));
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
}

INSTANTIATE_TEST_SUITE_P(Roads, SaveRoadTest, testing::ValuesIn(SaveRoads),
                         [](const testing::TestParamInfo<SaveRoad>& info) { return std::string(info.param.name); });

TEST(IntToString, DecimalTextWithMinusOnly)
{
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {135, "135"}, {-7, "-7"}, {10, "10"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
    for (const auto& c : cases)
        EXPECT_EQ(IntToString(c.first), c.second);
}

}  // namespace
