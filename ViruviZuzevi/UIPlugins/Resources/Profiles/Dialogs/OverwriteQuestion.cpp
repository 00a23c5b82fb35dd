/*
 * Repeats the dialog until a description is free or its replacement is confirmed, checking each
 * typed text anew.
 */
#include "UIPlugins/Resources/Profiles/Dialogs/OverwriteQuestion.h"

#include "UIPlugins/Resources/Profiles/Dialogs/OverwriteExistingProfileDlg.h"
#include "UIPlugins/Resources/Profiles/Rules/Descriptions.h"
#include "UIPlugins/Resources/Profiles/Rules/ProfileKinds.h"
#include "util/Modal.h"

DescriptionChoice ResolveDescription(const OverwriteQuestion& question, wxString description)
{
    const ProfilesManager& manager = question.manager;
    const stProfile* offered = nullptr;
    while (stProfile* holder = FindOtherHolder(manager, description, question.ownId))
    {
        const bool replaceable = IsReplaceable(manager, *holder, question.kind);
        // Agreement takes two passes: the dialog names the holder, the operator leaves the
        // description unchanged, and the next search finds the same holder. A different
        // description that is also taken resets `offered`, so its holder is never replaced
        // unasked.
        if (replaceable && holder == offered)
            return {Answer::Accepted, description, holder};

        const wxString base = question.nameCopyAfterHolder ? holder->GetDisplayName() : description;
        OverwriteExistingProfileDlg dialog(question.parent, question.dialogId, ProfileManagerCaption(),
                                           !replaceable);
        // An empty proposal makes the entry start with the taken description, so that OK means
        // replace; otherwise it starts with a copy's name.
        dialog.SetProfileDescription(description,
                                     replaceable ? wxString() : GetCopyDescription(manager, base));
        dialog.Centre();
        if (const Answer answer = AnswerOf(RunModal(dialog)); answer != Answer::Accepted)
            return {answer};

        offered = replaceable && dialog.GetProfileDescription() == description ? holder : nullptr;
        description = dialog.GetProfileDescription();
    }
    return {Answer::Accepted, description};
}
