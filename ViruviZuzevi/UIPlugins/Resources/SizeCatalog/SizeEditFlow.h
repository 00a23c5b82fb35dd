#pragma once

#include "UIPlugins/Resources/SizeCatalog/SizeRows.h"

/// Add New...: a new custom size from the size dialog.
void AddCustomSize(SizeRows& rows);
/// Edit: the first selected size, which must be custom, changed in the size dialog.
void EditCustomSize(SizeRows& rows);
