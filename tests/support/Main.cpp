/*
 * Lets a process started as another copy do its work and exit, before GoogleMock or the tests
 * begin.
 */
#include "support/Environment.h"
#include "support/OtherCopy.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    if (const auto status = test::RunAsOtherProcess(argc, argv))
        return *status;
    testing::InitGoogleMock(&argc, argv);
    return test::RunAll();
}
