#pragma once

#include <Qt>

namespace orvane {

// The item-data role holding a list row's int key (a language number, an item enum),
// which the selection handlers of the list popups and of Select read back.
constexpr int kItemEnumRole = Qt::UserRole + 19;

}  // namespace orvane
