#pragma once
// The services suite's temporary directory: the shared one, named for this suite.

#include "support/TempDir.h"

namespace services::testing {

class TempDir : public testsupport::TempDir {
public:
    TempDir() : testsupport::TempDir("kariera-services") {}
};

}  // namespace services::testing
