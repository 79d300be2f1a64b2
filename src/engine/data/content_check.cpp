/*
 * Runs a list of named rules over a content folder and gathers their findings in one error list.
 * The built-in rules walk the XML files of three subfolders: templates and scenes go through the
 * content loader's check, while tables are matched to a registered record and read row by row into
 * throwaway objects. The content root is switched for the duration of a run, so checkAll is not
 * meant to overlap with other loading.
 */
#include "engine/data/content_check.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "engine/data/content_errors.h"
#include "engine/data/nearest_name.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/data/xml_values.h"
#include "engine/storage/files.h"

namespace fs = std::filesystem;

namespace {

struct Rule {
    std::string name;
    content::CheckRule run;
};

// Held inside the function so that the list exists as soon as a registrar in another source file
// adds to it during static initialization.
std::vector<Rule>& rules() {
    static std::vector<Rule> list;
    return list;
}

// Paths come back relative to the root, such as "tables/shop/items.xml". A missing folder yields
// an empty list, so its rule reports nothing.
std::vector<std::string> xmlFiles(const std::string& root, const std::string& folder) {
    std::vector<std::string> files;
    std::error_code error;
    fs::path base = fs::path(root) / folder;
    if (!fs::is_directory(base, error)) return files;
    for (auto it = fs::recursive_directory_iterator(base, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ".xml")
            files.push_back(fs::relative(it->path(), root).generic_string());
    // Directory order is unspecified; sorting keeps reports the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

/// A table of a registered record, or a list of them, read strictly.
void checkTable(const std::string& root, const std::string& file, ContentErrors& errors) {
    std::optional<std::string> text = files::read((fs::path(root) / file).string());
    XmlDocument doc;
    if (!doc.parse(text.value_or(""), file, errors)) return;
    std::string_view rootName = doc.root().name();
    bool list = rootName.starts_with("ArrayOf");
    // Drops the seven letters of "ArrayOf": "ArrayOfRoad" is a list of "Road" rows, while a root
    // "Road" is itself the single record.
    std::string_view recordName = list ? rootName.substr(7) : rootName;
    const TypeInfo* type = TypeRegistry::find(recordName);
    if (!type || type->isComponent || !type->create) {
        std::vector<std::string_view> records;
        for (const TypeInfo* t : TypeRegistry::all())
            if (!t->isComponent) records.push_back(t->name);
        errors.add(file, doc.lineOf(doc.root()),
                   fmt::format("no table record {}{}", recordName, didYouMean(recordName, records)));
        return;
    }
    XmlValueReader reader(errors, true);
    auto readRow = [&](pugi::xml_node row) {
        // The record exists only to make the reader visit each field and report problems; its
        // values are discarded.
        void* scratch = type->create();
        reader.readFields(*type, scratch, doc, row);
        type->destroy(scratch);
    };
    if (!list) {
        readRow(doc.root());
        return;
    }
    for (pugi::xml_node row : doc.root().children()) {
        if (row.type() != pugi::node_element) continue;
        // A misnamed row is reported and still read as the expected record, so faults in its
        // fields show up in the same run.
        if (row.name() != recordName)
            errors.add(file, doc.lineOf(row),
                       fmt::format("a row of {} is <{}>, not <{}>", rootName, row.name(), recordName));
        readRow(row);
    }
}

const bool engineRules = [] {
    content::addCheckRule("templates", [](const std::string& root, ContentErrors& errors) {
        for (const std::string& file : xmlFiles(root, "templates")) content::check(file, errors);
    });
    content::addCheckRule("scenes", [](const std::string& root, ContentErrors& errors) {
        for (const std::string& file : xmlFiles(root, "scenes")) content::check(file, errors);
    });
    content::addCheckRule("tables", [](const std::string& root, ContentErrors& errors) {
        for (const std::string& file : xmlFiles(root, "tables")) checkTable(root, file, errors);
    });
    return true;
}();

}  // namespace

void content::addCheckRule(std::string name, CheckRule rule) {
    rules().push_back({std::move(name), std::move(rule)});
}

ContentErrors content::checkAll(const std::string& folder) {
    (void)engineRules;
    // Kept as a copy to restore afterwards. The switch is needed because the template and scene
    // rules pass content::check paths relative to the root.
    std::string previous = root();
    setRoot(folder);
    ContentErrors errors;
    for (const Rule& rule : rules()) {
        try {
            rule.run(folder, errors);
        } catch (const std::exception& e) {
            // A rule that throws becomes an error without file or line; what it had already added
            // stays, and the remaining rules still run.
            errors.add({}, 0, fmt::format("content rule {} failed: {}", rule.name, e.what()));
        }
    }
    setRoot(previous);
    return errors;
}
