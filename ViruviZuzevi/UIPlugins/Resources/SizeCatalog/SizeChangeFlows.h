#pragma once

#include "UIPlugins/Resources/SizeCatalog/SizeRows.h"

/// Deletes the selected sizes, once the operator agrees; stops at the first the server refuses.
void DeleteSelectedSizes(SizeRows& rows);
/// Publishes or unpublishes the selected sizes; stops at the first the server refuses.
void PublishSelectedSizes(SizeRows& rows, bool publish);
/// Restores the factory catalogue, once the operator agrees.
void ResetSizesToFactory(SizeRows& rows);
