/*
 * Takes one library object through a failed load, a load, a refused second load and an unload; a
 * symbol is found only while its library is held.
 */
#include "util/MacDynamicLibrary.h"

#include <gtest/gtest.h>

TEST(MacDynamicLibrary, HoldsOneLibraryUntilItIsUnloaded)
{
    MacDynamicLibrary library;
    EXPECT_FALSE(library.Load("/no/such/library.so"));
    EXPECT_FALSE(library.HasSymbol("cos"));

    ASSERT_TRUE(library.Load("libm.so.6"));
    EXPECT_FALSE(library.Load("libc.so.6"));
    EXPECT_EQ(reinterpret_cast<double (*)(double)>(library.GetSymbol("cos"))(0), 1);
    EXPECT_FALSE(library.HasSymbol("no_such_symbol"));

    EXPECT_TRUE(library.Unload());
    EXPECT_FALSE(library.Unload());
    EXPECT_FALSE(library.IsLoaded());
}
