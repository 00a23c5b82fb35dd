#pragma once

#include "util/Modal.h"

#include <orvane/managers/ProfilesManager.h>

class wxWindow;

/// Who wants a description.
struct OverwriteQuestion
{
    wxWindow* parent;
    int dialogId;
    const ProfilesManager& manager;
    enumProfileType kind;
    /// The profile whose own descriptions count as free, if any.
    wxString ownId = {};
    /// Proposals are made from the holder's display name instead of the description that was wanted.
    bool nameCopyAfterHolder = false;
};

struct DescriptionChoice
{
    Answer answer = Answer::Declined;
    wxString description = {};
    /// The profile that has the description, and that the operator has agreed to replace; else null.
    stProfile* replaced = nullptr;
};

/// Accepts a description that is free. Otherwise it asks until the operator types a free one, agrees to
/// replace the very profile that the dialog has named, or gives up.
DescriptionChoice ResolveDescription(const OverwriteQuestion& question, wxString description);
