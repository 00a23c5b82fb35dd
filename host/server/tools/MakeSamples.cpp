// Builds the sample servers' files, which the application copies into its state folder at the first start.
// usage: make-samples <folder of sample documents> <output folder> <server>...

#include "server/Features.h"

#include <orvane/framework/Files.h>

#include <wx/init.h>

#include <iostream>

namespace fs = std::filesystem;

namespace
{

/// Each "<key>.json" becomes the document <key>; its top-level members replace those already there.
void AddDocuments(Store& store, const fs::path& folder)
{
    for (const auto& entry : fs::directory_iterator(folder))
    {
        if (entry.path().extension() != ".json")
            continue;
        auto document = ParseJson(ReadWholeFile(entry).value_or(""));
        if (!document)
            throw std::runtime_error(entry.path().string() + " is not JSON.");

        const std::string key = entry.path().stem();
        const Json::Value common = store.Get(key);
        if (common.isObject() && document->isObject())
        {
            for (const std::string& name : common.getMemberNames())
                (*document)[name] = document->get(name, common[name]);
        }
        store.Put(key, *document);
    }
}

void MakeServer(const fs::path& documents, const std::string& name, const fs::path& output)
{
    const fs::path draft = DraftPathBeside(output);
    Store store(draft, Store::Mode::Create);
    store.Transact([&] {
        AddDocuments(store, documents / "common");
        AddDocuments(store, documents / name);
        AddGeneratedSamples(store);
        return true;
    });
    rename(draft, output);
}

} // namespace

int main(int argc, char** argv)
try
{
    const wxInitializer toolkit;
    const std::vector<std::string> arguments(argv, argv + argc);
    const fs::path output = arguments.at(2);
    create_directories(output);
    for (size_t index = 3; index < arguments.size(); ++index)
        MakeServer(arguments[1], arguments[index], output / (arguments[index] + ".halvo"));
    return 0;
}
catch (const std::exception& error)
{
    std::cerr << error.what() << '\n';
    return 1;
}
