#pragma once

// The one place at which the frame knows the features' pages: each plugs in with a line.

#include "main/AbstractMainView.h"

/// The main view of a tab, as a child of `book`. Null for an id that is no main tab's.
AbstractMainView* MakeMainView(long tab, const TabRows& subTabs, Session* session, wxWindow* book);

/// The page of a sub-tab that is not a sibling plug-in's, as a child of `book`. Null when it has none.
AbstractFeatureView* MakeFeatureView(const stDCFeatureViewInfo& row, Session* session, wxWindow* book);
