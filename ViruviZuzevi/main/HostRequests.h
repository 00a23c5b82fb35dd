#pragma once

#include "util/HostRequest.h"

/// Has the host's navigation tree select a sub-tab.
void SelectTreeNode(const ZAZE_DataSource& source, long subTab);

/// The name of a request to the sibling plug-in that makes a sub-tab's page, such as "VDP_Show" for the
/// `verb` "Show". Empty for a page of our own.
wxString SiblingRequestName(long subTab, const wxString& verb);
bool IsSiblingPage(long subTab);
/// The version in which the siblings are asked about their pages.
inline constexpr auto SiblingRequestVersion = "1";
