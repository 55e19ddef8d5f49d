// The score file: ten lines, each a signed decimal value, best first.

#include "scores.h"
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

const char* const ScoreFile = "RGB.dat";
const int KeptScores = 10;

// Reads a value as atoi would (leading blanks, a sign, digits up to the first other character; 0 for none),
// but holds a number too large for an int at the int's bounds instead of overflowing.
static int TextToInt(const std::string& text)
{
    long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// The first ten lines give the ten values; a line the file lacks gives 0.
void LoadScores(ScoreList& scores)
{
    std::fstream file(ScoreFile, std::ios::in);
    if (!file.is_open()) {
        scores.insert(scores.end(), KeptScores, 0);
        return;
    }
    std::string line;
    for (int i = 0; i < KeptScores; i++) {
        if (!std::getline(file, line))
            line.clear();
        scores.push_back(TextToInt(line));
    }
}

// The file's text: the first ten values, each followed by a line feed.
static std::string ScoreLines(const ScoreList& scores)
{
    std::string lines;
    int written = 0;
    for (ScoreList::const_iterator it = scores.begin(); it != scores.end() && written < KeptScores; ++it, written++)
        lines += IntToString(*it) + "\n";
    return lines;
}

// Whether a save may put a new file in the place of the one at path, changing nothing but its lines: a missing
// file (not a link to nowhere), or a regular file with no second name that we may write and whose owner we can
// give the new one. Every other file is written in place, as it always was. Fills in the owner and bits to keep.
static bool MayReplace(const std::string& path, struct stat& old)
{
    if (stat(path.c_str(), &old) != 0) {
        if (errno != ENOENT || lstat(path.c_str(), &old) == 0)
            return false;
        mode_t mask = umask(0);
        umask(mask);
        old.st_mode = S_IFREG | (0666 & ~mask);  // what the stream would have made it with
        old.st_uid = static_cast<uid_t>(-1);     // and no owner to hand on
        old.st_gid = static_cast<gid_t>(-1);
        return true;
    }
    if (!S_ISREG(old.st_mode) || old.st_nlink != 1 || (old.st_uid != geteuid() && geteuid() != 0))
        return false;
    int probe = open(path.c_str(), O_WRONLY);
    if (probe < 0)
        return false;
    close(probe);
    return true;
}

// Writes the whole text; false when any write fails.
static bool WriteAll(int fd, const std::string& text)
{
    for (size_t done = 0; done < text.size();) {
        ssize_t count = write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        done += count;
    }
    return true;
}

// Writes the text into a new file beside path and renames it over path once it is whole; on any failure the new
// file goes and path stays as it was. False only when no new file could be made there.
static bool ReplaceFile(const std::string& path, const struct stat& old, const std::string& text)
{
    std::string fresh = path + ".XXXXXX";
    int fd = mkstemp(&fresh[0]);
    if (fd < 0)
        return false;
    bool whole = fchown(fd, old.st_uid, old.st_gid) == 0 && fchmod(fd, old.st_mode & 07777) == 0 &&
                 WriteAll(fd, text) && fsync(fd) == 0;
    whole = close(fd) == 0 && whole;
    if (!whole || rename(fresh.c_str(), path.c_str()) != 0)
        unlink(fresh.c_str());
    return true;
}

// A stable ascending sort then a reversal puts the newest of equal values first. The lines go to the file that
// "RGB.dat" names, so a link stays a link; a failed save leaves the old table whole.
void SaveScores(ScoreList& scores)
{
    scores.sort();
    scores.reverse();
    const std::string lines = ScoreLines(scores);
    char* target = realpath(ScoreFile, nullptr);
    const std::string path = target ? target : ScoreFile;
    std::free(target);
    struct stat old;
    if (!MayReplace(path, old) || !ReplaceFile(path, old, lines)) {
        std::ofstream file(ScoreFile, std::ios::out | std::ios::trunc);  // in place, as it always was
        file << lines;
    }
}

// Decimal digits, "-" before a negative value.
std::string IntToString(int value)
{
    std::stringstream text;
    text << value;
    return text.str();
}
