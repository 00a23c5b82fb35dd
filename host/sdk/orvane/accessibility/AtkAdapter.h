#pragma once

class wxTopLevelWindow;

/// Puts what windows answer to the accessibility events on the desktop's accessibility bus, through ATK.
/// It holds for all windows that are made from now on, so call it with the application's first frame before
/// filling that. What a window does not answer is left to GTK.
void InstallAccessibilityAdapter(wxTopLevelWindow& frame);
