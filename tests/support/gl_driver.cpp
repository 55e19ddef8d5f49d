// The display's GL driver is loaded by SFML's first context and unloaded at exit, before LeakSanitizer looks: its
// leftovers then lie in code that no longer exists and cannot be told from ours. Keeping it loaded to the end lets
// the driver's own blocks stay reachable from its globals, and every real leak still shows with its stack.

#include <cstring>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <string>
#include <vector>

// Collects the names of the loaded DRI drivers.
static int FindDriver(dl_phdr_info* info, size_t, void* names)
{
    if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so"))
        static_cast<std::vector<std::string>*>(names)->push_back(info->dlpi_name);
    return 0;
}

// After the last test, while the driver is surely loaded, marks it never to be unloaded.
struct PinGraphicsDriver : testing::Environment {
    void TearDown() override
    {
        std::vector<std::string> names;
        dl_iterate_phdr(FindDriver, &names);
        for (const std::string& name : names)
            dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
};

static testing::Environment* const Pinned = testing::AddGlobalTestEnvironment(new PinGraphicsDriver);
