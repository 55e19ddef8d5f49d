// The leak tests prove something only if LeakSanitizer, with the suppressions the tests run under, still reports
// a block of ours that nobody frees.

#include "block.h"
#include <cstdlib>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)

static Block* volatile LostBlock;

// Makes a block and forgets it.
__attribute__((noinline)) static void LoseOneBlock()
{
    LostBlock = new Block(0, 0);
    LostBlock = nullptr;
}

TEST(LeakCheck, ALostBlockIsReported)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            LoseOneBlock();
            std::exit(0);
        },
        [](int status) { return status != 0; }, "LeakSanitizer: detected memory leaks.*LoseOneBlock");
}

#endif
