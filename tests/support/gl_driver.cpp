// The display's GL driver is loaded by SFML's first context and may be unloaded before LeakSanitizer looks: its
// leftovers then lie in code that no longer exists and cannot be told from ours, and the thread-local storage it
// leaves behind can trip the sanitizer's own scan. Keeping every loaded library loaded to the end lets the
// driver's own blocks be named (and suppressed), while every real leak still shows with its stack.

#include <SFML/Window/Context.hpp>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <string>
#include <vector>

// Collects the names of the loaded shared libraries.
static int CollectLibrary(dl_phdr_info* info, size_t, void* names)
{
    if (info->dlpi_name && info->dlpi_name[0])
        static_cast<std::vector<std::string>*>(names)->push_back(info->dlpi_name);
    return 0;
}

// Marks every library loaded so far never to be unloaded.
static void PinLoadedLibraries()
{
    std::vector<std::string> names;
    dl_iterate_phdr(CollectLibrary, &names);
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

// Pins once a GL context has surely loaded the driver, and again after the last test for anything loaded since.
struct PinGraphicsDriver : testing::Environment {
    void SetUp() override
    {
        sf::Context context;
        PinLoadedLibraries();
    }
    void TearDown() override { PinLoadedLibraries(); }
};

static testing::Environment* const Pinned = testing::AddGlobalTestEnvironment(new PinGraphicsDriver);
