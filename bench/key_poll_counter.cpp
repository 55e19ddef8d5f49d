// Preloaded into the game to count its trips to the X server for the keyboard: XQueryKeymap, which every key
// read makes, and XGetInputFocus, which every focus test makes. Once a second (at the first call after it) it
// appends "<second> <keymap queries> <focus queries>" to the file named by TINTALLA_POLL_LOG.

#include <X11/Xlib.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

typedef int (*QueryKeymapCall)(Display*, char*);
typedef int (*GetInputFocusCall)(Display*, Window*, int*);

static long KeymapQueries;
static long FocusQueries;

// Writes the counts of the second that has just passed, if a whole second has; starts the next.
static void ReportEachSecond()
{
    typedef std::chrono::steady_clock Clock;
    static const Clock::time_point start = Clock::now();
    static long second = 0;
    long now = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count();
    if (now == second)
        return;
    if (const char* path = std::getenv("TINTALLA_POLL_LOG")) {
        if (FILE* log = std::fopen(path, "a")) {
            std::fprintf(log, "%ld %ld %ld\n", second, KeymapQueries, FocusQueries);
            std::fclose(log);
        }
    }
    second = now;
    KeymapQueries = 0;
    FocusQueries = 0;
}

extern "C" int XQueryKeymap(Display* display, char keys[32])
{
    static QueryKeymapCall real = reinterpret_cast<QueryKeymapCall>(dlsym(RTLD_NEXT, "XQueryKeymap"));
    ReportEachSecond();
    KeymapQueries++;
    return real(display, keys);
}

extern "C" int XGetInputFocus(Display* display, Window* focus, int* revertTo)
{
    static GetInputFocusCall real = reinterpret_cast<GetInputFocusCall>(dlsym(RTLD_NEXT, "XGetInputFocus"));
    ReportEachSecond();
    FocusQueries++;
    return real(display, focus, revertTo);
}
