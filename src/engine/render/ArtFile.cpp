/*
 * Loads SVG art files, checks their pieces and composes chosen pieces, with the definitions they
 * refer to, into the text of a new SVG. Each file is parsed once into a Source that stays loaded;
 * an ArtFile adds its pieces and the list of sources it may take definitions from. Load builds and
 * checks an ArtFile on first use, so a bad piece or reference fails there with a DataError, before
 * Compose can meet it.
 */
#include "engine/render/ArtFile.h"

#include "engine/io/Content.h"
#include "engine/render/InkAndCel.h"

#include <set>
#include <sstream>

#include <fmt/format.h>

namespace qv {
namespace {

std::string FileOf(std::string_view name)
{
    return fmt::format("art/{}.svg", name);
}

std::map<std::string, ArtFile, std::less<>>& LoadedFiles()
{
    // Entries of a map stay where they are as others are added, so the references that Load
    // returns hold.
    static std::map<std::string, ArtFile, std::less<>> loaded;
    return loaded;
}

template <class F>
void VisitElements(pugi::xml_node node, const F& visit)
{
    visit(node);
    for (const pugi::xml_node child : node.children())
        VisitElements(child, visit);
}

/// The id that an attribute refers to; empty when it is no reference.
std::string_view ReferredId(pugi::xml_attribute attribute)
{
    constexpr std::string_view kUrl = "url(#";
    const std::string_view value = attribute.value();
    // `url(#a)` gives `a`: the bracket is at 6, less the 5 characters of the prefix.
    if (value.starts_with(kUrl))
        return value.substr(kUrl.size(), value.find(')') - kUrl.size());
    // A bare `#` counts only in `href`, as a colour such as `#fff` starts with it too.
    return value.starts_with('#') && std::string_view(attribute.name()) == "href" ? value.substr(1) : "";
}

} // namespace

/// One parsed file, shared by all that borrow its definitions.
struct ArtFile::Source {
    explicit Source(const std::string& file)
    {
        const std::string text = Content::ReadFile(file);
        if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
            const auto line = 1 + std::count(text.begin(), text.begin() + result.offset, '\n');
            throw DataError(fmt::format("{}: line {}: {}", file, line, result.description()));
        }
        InkAndCel::PinFills(Root(), file);
        VisitElements(Root(), [this](pugi::xml_node node) {
            // The first of two elements with one id wins. The key is a view into the document's
            // own text, so it is good only as long as the document.
            if (const pugi::xml_attribute id = node.attribute("id"))
                elements.emplace(id.value(), node);
        });
    }

    static const Source* Load(std::string_view name)
    {
        static std::map<std::string, Source> loaded;
        const std::string file = FileOf(name);
        return &loaded.try_emplace(file, file).first->second;
    }

    pugi::xml_node Root() const { return document.document_element(); }

    pugi::xml_document document;
    std::map<std::string_view, pugi::xml_node> elements;
};

bool ArtFile::Exists(std::string_view name)
{
    return LoadedFiles().contains(name) || !Content::Locate(FileOf(name)).empty();
}

const ArtFile& ArtFile::Load(std::string_view name)
{
    auto& loaded = LoadedFiles();
    auto entry = loaded.find(name);
    // The ArtFile is complete before it goes in, so a failed load leaves no entry and the next
    // call tries again.
    if (entry == loaded.end())
        entry = loaded.emplace(name, ArtFile(name)).first;
    return entry->second;
}

ArtFile::ArtFile(std::string_view fileName) : name(fileName)
{
    const Source* own = Source::Load(name);
    const pugi::xml_node root = own->Root();
    // Order matters: FindElement takes the first match, so `common` goes before borrowed files and
    // those before the file's own; Compose reads the first and the last for root attributes.
    sources.push_back(Source::Load("common"));
    std::istringstream borrowed(root.attribute("defs").value());
    for (std::string other; borrowed >> other;)
        sources.push_back(Source::Load(other));
    sources.push_back(own);

    rig = root.attribute("rig").value();
    scale = root.attribute("scale").as_float(1);
    // Pieces scale their slices as they are read, so the scale must be set and checked first.
    // Written this way, the test also refuses a scale that is not a number.
    if (!(scale > 0))
        Fail("the scale must be above 0");
    for (const pugi::xml_node group : root.children("g"))
        pieces.push_back(ReadPiece(group));
    if (pieces.empty())
        Fail("it has no piece, which is a top-level <g id>");

    std::vector<pugi::xml_node> nodes;
    for (const Piece& piece : pieces)
        nodes.push_back(piece.node);
    // Called only for its check that each reference leads to a definition; the result is dropped.
    Dependencies(std::move(nodes));
}

ArtFile::Piece ArtFile::ReadPiece(pugi::xml_node node) const
{
    Piece piece{.id = node.attribute("id").value(), .bone = node.attribute("bone").value(), .node = node};
    if (piece.id.empty() || FindPiece(piece.id))
        Fail(fmt::format("the piece \"{}\" needs an id of its own", piece.id));
    if (const auto pivot = ReadNumbers(node, "pivot", 2); !pivot.empty())
        piece.pivot = {pivot[0], pivot[1]};
    if (const auto box = ReadNumbers(node, "box", 4); !box.empty()) {
        if (box[2] <= 0 || box[3] <= 0)
            Fail(fmt::format("the box of \"{}\" is empty", piece.id));
        // From x, y, width and height to two corners: `10 20 30 40` gives (10, 20) and (40, 60).
        piece.box = Rect{{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
    }
    if (const auto slice = ReadNumbers(node, "slice", 4); !slice.empty())
        piece.slices = {Vec2(slice[0], slice[3]) * scale, Vec2(slice[2], slice[1]) * scale};
    piece.soft = node.attribute("soft").as_bool();
    return piece;
}

std::vector<float> ArtFile::ReadNumbers(pugi::xml_node node, const char* attribute, size_t count) const
{
    if (!node.attribute(attribute))
        return {};
    std::istringstream text(node.attribute(attribute).value());
    std::vector<float> numbers;
    for (float number = 0; text >> number;)
        numbers.push_back(number);
    // Reading stops at the end of the text or at something that is no number; only the first sets
    // eof, so `1 2 x` is refused even where two numbers are wanted. Callers can thus index up to
    // `count` whenever the result isn't empty.
    if (numbers.size() != count || !text.eof())
        Fail(fmt::format("the {} of \"{}\" must be {} numbers", attribute, node.attribute("id").value(), count));
    return numbers;
}

const ArtFile::Piece* ArtFile::FindPiece(std::string_view id) const
{
    const auto found = std::ranges::find(pieces, id, &Piece::id);
    return found == pieces.end() ? nullptr : &*found;
}

pugi::xml_node ArtFile::FindElement(std::string_view id) const
{
    for (const Source* source : sources) {
        if (const auto found = source->elements.find(id); found != source->elements.end())
            return found->second;
    }
    return {};
}

std::vector<pugi::xml_node> ArtFile::Dependencies(std::vector<pugi::xml_node> users) const
{
    const auto given = static_cast<ptrdiff_t>(users.size());
    std::set<std::string_view> seen;
    // The list is its own queue: definitions found go to the end and are searched in turn. A piece
    // that uses `a`, which uses `b`, makes it piece, `a`, `b`, and the given piece is then cut
    // off. It grows during the visit, hence an index and no iterator. `seen` lets each id in once,
    // which also ends circular references.
    for (size_t i = 0; i < users.size(); ++i) {
        VisitElements(users[i], [&](pugi::xml_node node) {
            for (const pugi::xml_attribute attribute : node.attributes()) {
                const std::string_view id = ReferredId(attribute);
                if (!id.empty() && seen.insert(id).second && !users.emplace_back(FindElement(id)))
                    Fail(fmt::format("nothing defines \"#{}\"", id));
            }
        });
    }
    users.erase(users.begin(), users.begin() + given);
    return users;
}

std::string ArtFile::Compose(std::span<const Piece* const> chosen, const std::optional<Rect>& view) const
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("svg");
    // The common attributes come first, then the file's own, each replacing one of the same name,
    // so the file's own win.
    for (const Source* source : {sources.front(), sources.back()}) {
        for (const pugi::xml_attribute attribute : source->Root().attributes()) {
            root.remove_attribute(attribute.name());
            root.append_copy(attribute);
        }
    }
    for (const char* attribute : {"viewBox", "width", "height"})
        root.remove_attribute(attribute);
    if (view) {
        const std::string box = fmt::format("{} {} {} {}", view->min.x, view->min.y, view->Size().x, view->Size().y);
        root.append_attribute("viewBox") = box.c_str();
        // The view is stretched to fill the output, not fitted with its proportions kept.
        root.append_attribute("preserveAspectRatio") = "none";
    }

    // Placed before the pieces but filled after them, once the references of the chosen ones are
    // known.
    pugi::xml_node definitions = root.append_child("defs");
    std::vector<pugi::xml_node> nodes;
    for (const Piece* piece : chosen)
        root.append_copy(nodes.emplace_back(piece->node));
    for (const pugi::xml_node used : Dependencies(std::move(nodes)))
        definitions.append_copy(used);

    InkAndCel::ExpandInk(root, [this](std::string_view id) { return FindElement(id); });
    if (view)
        InkAndCel::ExpandCel(root);
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

void ArtFile::Fail(std::string_view problem) const
{
    throw DataError(fmt::format("{}: {}", FileOf(name), problem));
}

} // namespace qv
