#include "support/Environment.h"

#include <gtest/gtest.h>

int test::RunAll()
{
    return RUN_ALL_TESTS();
}
