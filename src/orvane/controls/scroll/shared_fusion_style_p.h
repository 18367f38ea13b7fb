#pragma once

class QStyle;

namespace orvane {

// One "Fusion" style object for every widget of the library that asks for it, made on
// first use and owned by the application object, so it ends with the application. Null
// without an application object.
QStyle* SharedFusionStyle();

}  // namespace orvane
