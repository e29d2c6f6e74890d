// The journey script's types by name only, for headers.
#pragma once

namespace torvik {
namespace Kestrin {
namespace Model {
class PropertyCollection;
}
class IniData;
using Model::PropertyCollection;
}  // namespace Kestrin

using Kestrin::IniData;
using Kestrin::PropertyCollection;

}  // namespace torvik
