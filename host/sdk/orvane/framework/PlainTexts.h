#pragma once

// The program's texts for code that may run on any thread: the servers' answers, and the checks of outside
// files that both a dialog and a server make. The toolkit's translations are for the interface thread alone.

#include <wx/string.h>

#include <cstdint>

/// One of the program's English texts. On the thread that made the translations (MakeLocale()) it is the
/// catalogue's text; on any other the English itself. The catalogue translates only keys that are no display
/// texts, so the two agree for every text written out in English.
wxString EnglishText(const char* text);

/// Has EnglishText() look its texts up in the toolkit's translations on the calling thread, which made them.
void TranslateOnThisThread();

/// A number of bytes as the toolkit writes it for people ("512 B", "1.5 KB", "3 MB"; KB being 1024 bytes),
/// with `decimals` after the C library's decimal mark, and `none` for no bytes. It asks the toolkit for
/// nothing.
wxString ByteSizeText(std::uint64_t bytes, int decimals, const wxString& none);
