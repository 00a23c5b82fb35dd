#pragma once

// What the page's lists and the list of the save dialog share.

#include "controls/ReportList/ProfilesListCtrl.h"

#include <orvane/managers/Profile.h>

/// An empty report list with the images of ProfileIcon(). It belongs to `parent`.
ProfilesListCtrl* CreateProfileList(wxWindow* parent, int id, const wxSize& size, long extraStyle = 0);

/// The image that marks a profile as locked, as the default or as both; -1 for neither.
int ProfileIcon(const stProfile& profile);

/// The first selected row after `row`, or -1.
long NextSelectedRow(const ProfilesListCtrl& list, long row = NoRow);
