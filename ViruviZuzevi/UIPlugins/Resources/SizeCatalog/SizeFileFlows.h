#pragma once

#include "UIPlugins/Resources/SizeCatalog/SizeRows.h"

/// Which sizes go into an export.
enum class ExportChoice
{
    All,
    Selected
};

/// Asks for the file and writes the sizes into it.
void ExportSizes(SizeRows& rows, ExportChoice choice);
/// Asks for a file and imports it.
void ChooseAndImportSizes(SizeRows& rows);
/// Imports a file, read off the interface thread; tells the operator when it was not imported.
void ImportSizes(SizeRows& rows, const wxString& path);
