#pragma once

#include "server/managers/backup/BackupArchive.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class HalvoServer;
class Store;
struct StoredKey;

/// A part of a backup category that a server stores only when its capabilities say so: its spot colours, its
/// specialty colours, its IPDS settings. Every row of StoredKeys() that a backup holds is in one part.
struct ServerPart
{
    const char* what;             ///< in a sentence, as "the specialty colours"
    unsigned int category;
    std::vector<std::string_view> rows = {}; ///< the keys of its rows of StoredKeys()
    std::vector<const char*> needs = {};     ///< capabilities that it needs, each of them
    std::vector<const char*> needsOne = {};  ///< and one of these, when there are any
    std::vector<const char*> without = {};   ///< capabilities that rule it out
};

/// In the order of their categories.
const std::vector<ServerPart>& ServerParts();
/// Null for a row that no backup holds.
const ServerPart* PartOf(const StoredKey& row);
/// Whether the row is a document that came with the model, such as its factory sizes: the model's own.
bool IsFactoryDocument(const StoredKey& row);

/// What a server is, as far as its backups go: its model, and those of its capabilities that ServerParts() reads.
struct ServerModel
{
    std::string model; ///< empty when unknown
    std::string name;  ///< of the server, for a sentence
    /// Nothing when unknown: a file made before backups told them.
    std::optional<std::vector<std::string>> capabilities;

    /// Whether the server has the part; nothing when its capabilities are unknown.
    std::optional<bool> Has(const ServerPart& part) const;
};

ServerModel ModelOf(const HalvoServer& server);
ServerModel ModelOf(const BackupHeader& header);

/// How a backup file fits the server that it is restored on, judged from its header and index alone, before
/// anything is read. A part is taken when this server has it, the backed-up server had it (for a file that does
/// not say, when it holds any of it) and the file holds some of it; a part that is not taken is neither written
/// nor removed. A model's factory documents are taken only from a backup of the same model.
class BundleFit
{
public:
    BundleFit(ServerModel here, const BackupReader& reader);

    /// The categories of the file that a restore takes something of.
    unsigned int Offered() const { return m_offered; }
    /// Whether an entry of the row is written over the server's own.
    bool Takes(const StoredKey& row) const;
    /// Whether the server's own of the row goes when the file holds none: a factory document never does.
    bool Removes(const StoredKey& row) const;
    /// What of the categories of `asked`, and of those of the file that are not offered, is left out and why: a
    /// sentence for each, which names its category. What neither the file nor `store` holds goes untold.
    std::vector<std::string> LeftOut(unsigned int asked, const Store& store) const;

private:
    struct Part
    {
        const ServerPart* part;
        std::optional<bool> had; ///< by the backed-up server
        bool here;               ///< this server has it
        bool held = false;       ///< the file holds some of it besides factory documents of another model
        std::vector<const StoredKey*> factoryHeld = {}; ///< factory documents of the file
        bool taken = false;
    };

    std::string FactoryNote(const Part& part) const;
    std::string Note(const Part& part) const;

    const ServerModel m_here;
    const ServerModel m_there;
    bool m_sameModel = false;
    std::vector<Part> m_parts;
    unsigned int m_mask = 0;
    unsigned int m_offered = 0;
    /// Categories of which the file holds what the server does not keep there, which their restore refuses by name.
    unsigned int m_strange = 0;
};
