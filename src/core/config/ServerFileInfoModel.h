// The label that a configuration file may carry.
#pragma once

#include <string>

#include "support/JsonFwd.h"

namespace torvik {

struct ServerFileInfoModel {
    std::string version;
    std::string date;
};
TORVIK_JSON_RECORD(ServerFileInfoModel);

}  // namespace torvik
