#pragma once

#include "server/SimulatedManager.h"

#include <orvane/managers/FontFiles.h>
#include <orvane/managers/FontsManager.h>

#include <mutex>

/// A font that is being added: its progress, readable on any thread.
struct AddFontOperation
{
    std::atomic<float> percent = 0;
    std::atomic<bool> done = false;
    std::atomic<bool> stored = false;
    std::mutex mutex;
    wxString problem; ///< under the mutex; why no font was stored
};

/// The fonts of a server, in its document "fonts"; each font's file is a blob of its own.
class SimulatedFonts : public SimulatedManager<FontsManager>
{
public:
    static constexpr auto Document = "fonts";
    /// The largest font file that is taken.
    static constexpr std::uintmax_t LargestFile = LargestFontFile;

    explicit SimulatedFonts(HalvoServer& server);

    std::vector<stFontType> GetFonts(enumFontType kind) const override;
    bool GetFontInfo(enumFontType kind, const wxString& name, stFontType& font) const override;
    void GetSortInfo(enumFontType kind, bool& sorted, bool& ascending) const override;
    long SortFontList(enumFontType kind, bool ascending) override;
    void ReInitialize(enumFontType kind) override;
    long DeleteFont(enumFontType kind, const wxString& name) override;

    bool IsPCLSupported() const override;
    bool IsBackupRestoreSupported() const override;

    long AddFont(enumFontFormatType format, const wxString& path, AddFontHandle& handle) override;
    long GetAddFontProgress(const AddFontHandle& handle, float& percent, int& done) const override;
    long ReleaseAddFont(AddFontHandle& handle) override;
    bool HasAddedFont(const AddFontHandle& handle) const override;
    wxString GetAddFontProblem(const AddFontHandle& handle) const override;

    /// The key of a font's file in the store.
    static std::string FileKey(enumFontType kind, const wxString& name);

private:
    struct List
    {
        std::vector<stFontType> fonts;
        bool sorted = false;
        bool ascending = true;
    };

    void Load() override;
    /// Takes the lists from the document as the store holds it.
    void Take(const Json::Value& document);
    const List& ListOf(enumFontType kind) const;
    /// Stores the file as a font; on the server's thread.
    void Add(enumFontFormatType format, const std::string& bytes, const wxString& path, AddFontOperation& operation);
    /// Ends the operation, telling why it stored nothing where it did not.
    static void Finish(AddFontOperation& operation, bool stored, const wxString& problem);

    mutable std::mutex m_mutex;
    List m_postScript;
    List m_pcl;
};

