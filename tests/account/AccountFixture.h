#pragma once

#include "support/FakeDevice.h"
#include "support/NotingShell.h"
#include "support/StageDriver.h"

#include <gmock/gmock.h>

/// A held clock, a shell and a folder that outlasts the devices made in it.
class AccountFixture : public testing::Test, public StageDriver {
protected:
    QTemporaryDir folder;
    NotingShell shell;
};
