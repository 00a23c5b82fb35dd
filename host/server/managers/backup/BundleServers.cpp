/*
 * Gives the backup interfaces their access to the program's servers. A server is looked up by
 * address and wrapped in an adapter, which answers from its capabilities, has BundleFit judge a
 * file and starts a BackupRun. The adapters keep no results, so each question about a file opens
 * that file anew.
 */
#include "server/managers/backup/BundleServers.h"

#include "server/HalvoServer.h"
#include "server/managers/backup/BackupArchive.h"
#include "server/managers/backup/BackupCategories.h"
#include "server/managers/backup/BackupRun.h"
#include "server/managers/backup/BundleModel.h"

namespace
{

class BundleServer final : public BackupServer
{
public:
    explicit BundleServer(HalvoServer& server) : m_server(server) {}

    const ZAZE_DataSource& DataSource() const override { return m_server.DataSource(); }
    bool IsConnected() const override { return m_server.IsConnected(); }
    int UserLevel() const override { return m_server.UserLevel(); }

    unsigned int BackupCategories() const override
    {
        unsigned int mask = m_server.Has("BackupRestore") ? AllBackupCategories() : 0;
        // Fonts need both capabilities: without "BackupRestore" the mask is already 0 and clearing
        // the bit changes nothing.
        if (!m_server.Has("BackupRestoreFonts"))
            mask &= ~BackupBundle::Fonts;
        return mask;
    }

    int RestoreCategories(const std::filesystem::path& file, unsigned int& mask) const override
    {
        // The leading :: is needed, as the member of the same name hides the free function.
        return ::RestoreCategories(m_server, file, mask);
    }

    std::vector<std::string> LeftOut(const std::filesystem::path& file, unsigned int mask) const override
    {
        const BackupReader reader(file);
        // A file that cannot be read gives no notes instead of an error.
        if (reader.Problem() != BackupProblem::None)
            return {};
        try
        {
            return BundleFit(ModelOf(m_server), reader).LeftOut(mask, m_server.Data());
        }
        catch (const StoreError& error)
        {
            // While another operator holds the server's file the notes are left out: the restore's own summary
            // tells why it was not made, and the wizard goes on to it all the same.
            if (error.Failure() != ChangeFailure::Busy)
                throw;
            return {};
        }
    }

    std::unique_ptr<BackupTask> Start(BackupOrder order, BackupCallbacks callbacks) override
    {
        // The caller must keep the task for as long as the run should go on, since destroying it
        // aborts the run.
        return std::make_unique<BackupRun>(m_server, std::move(order), std::move(callbacks));
    }

private:
    // Not owned: the server must outlive this adapter and the runs started through it.
    HalvoServer& m_server;
};

class Servers final : public BackupServers
{
public:
    std::unique_ptr<BackupServer> At(const wxString& address) const override
    {
        HalvoServer* server = HalvoServer::AtAddress(address);
        // Null tells the caller that no server was found at the address.
        return server ? std::make_unique<BundleServer>(*server) : nullptr;
    }

    std::vector<std::string> CategoryNames() const override
    {
        std::vector<std::string> names;
        for (const BackupCategory& category : BackupCategories())
            names.emplace_back(category.name);
        return names;
    }

    std::optional<BackupFileSummary> ReadSummary(const std::filesystem::path& file) const override
    {
        const auto header = ReadBackupHeader(file);
        if (!header)
            return std::nullopt;
        return BackupFileSummary{header->server, header->created, header->itemCount, header->mask};
    }
};

} // namespace

std::shared_ptr<const BackupServers> BundleServers()
{
    return std::make_shared<const Servers>();
}
