#pragma once

#include "UIPlugins/Resources/Profiles/Flows/ProfileRows.h"

struct DescriptionChoice;
struct FileProfileData;

/// The import work flow: a file that has been read becomes a new profile, or takes the place of the one whose
/// description it has. A replaced profile's settings and links pass to its successor before it goes.
class ImportFlow
{
public:
    explicit ImportFlow(ProfileRows& rows) : m_rows(rows) {}

    /// Asks first if the file's description is taken. False unless the file was imported.
    bool Run(enumProfileType kind, const FileProfileData& file);

private:
    struct File;
    /// Gives the new record, which then has its row; null after a message.
    stProfile* Import(const File& file, const wxString& description);
    /// The file comes in under a temporary description, so the old profile stays until the new one has all
    /// that belonged to it.
    [[nodiscard]] bool ReplaceOld(File file, const DescriptionChoice& choice);

    ProfileRows& m_rows;
};
