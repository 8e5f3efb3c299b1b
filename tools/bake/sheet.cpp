// Reads a sheet of sprites and checks it before anything is drawn.
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cmath>
#include <exception>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "bake.h"

namespace bake {
namespace {

// Pixels per viewBox unit when neither the root nor the symbol carries a data-density.
constexpr double kDefaultDensity = 1.7;
constexpr int kMaxSpritePixels = 2044;  // a page of 2048 less the padding

// A missing attribute and an empty one both come back as an empty string, so callers that must
// tell them apart ask hasAttr first. xmlGetProp hands over a copy that has to be released with
// xmlFree.
std::string attr(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (!value) return {};
  std::string s(reinterpret_cast<char*>(value));
  xmlFree(value);
  return s;
}

bool hasAttr(xmlNode* node, const char* name) {
  return xmlHasProp(node, reinterpret_cast<const xmlChar*>(name)) != nullptr;
}

bool isElement(xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE &&
         xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

// Commas count as spaces, so "0,0,24,24" and "0 0 24 24" read alike. Reading stops at the first
// thing that is no number, and eof tells the two endings apart: "1 2 x" stops short of the end and
// gives false, though 1 and 2 are already in out. Empty text gives true with nothing added, which
// is why callers also check the count.
bool parseNumbers(const std::string& text, std::vector<double>& out) {
  std::string s = text;
  for (char& c : s)
    if (c == ',') c = ' ';
  std::istringstream in(s);
  double v;
  while (in >> v) out.push_back(v);
  return in.eof();
}

// Leaves out as it was unless the text is exactly one finite number above 0, so a caller may put
// its default there first. The test is written !(v > 0) because a NaN fails it too.
bool parseDensity(const std::string& text, double& out) {
  std::vector<double> v;
  if (!parseNumbers(text, v) || v.size() != 1 || !(v[0] > 0) || !std::isfinite(v[0])) return false;
  out = v[0];
  return true;
}

// The id of the last symbol opened at or before a line, to say where a broken file went wrong.
std::string symbolBefore(const std::filesystem::path& file, int line) {
  // The parser gave no tree for a broken file, so the text is read again and searched line by
  // line.
  std::ifstream in(file);
  std::string text, found;
  static const std::regex open(R"(<symbol\b[^>]*\bid\s*=\s*["']([^"']+)["'])");
  for (int n = 1; std::getline(in, text) && n <= line; ++n) {
    for (std::sregex_iterator it(text.begin(), text.end(), open), end; it != end; ++it)
      found = (*it)[1];
  }
  return found;
}

// Walks siblings by the loop and children by recursion, over every element and not just symbols:
// spriteDocument refers to a sprite as "#id", which must mean one element in the whole sheet.
void collectIds(xmlNode* node, std::map<std::string, int>& seen, const std::string& where) {
  for (; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    if (hasAttr(node, "id")) {
      std::string id = attr(node, "id");
      int line = int(xmlGetLineNo(node));
      // emplace keeps an entry that is already there, so on a duplicate it->second is still the
      // line of the first use.
      auto [it, fresh] = seen.emplace(id, line);
      if (!fresh)
        throw Error(where + ":" + std::to_string(line) + ": sprite '" + id +
                    "': duplicate id, first used on line " + std::to_string(it->second));
    }
    collectIds(node->children, seen, where);
  }
}

// Gathers symbols in document order at any depth of groups, but doesn't look inside a symbol: one
// nested in another is no sprite of its own.
void collectSymbols(xmlNode* node, std::vector<xmlNode*>& out) {
  for (; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    if (isElement(node, "symbol"))
      out.push_back(node);
    else
      collectSymbols(node->children, out);
  }
}

}  // namespace

// Rounds up to whole pixels, as pixelHeight does: 24 units at 1.7 make 40.8, so 41 pixels. The
// small subtraction absorbs floating-point noise: 40.0000001 stays 40 instead of becoming 41.
int Sprite::pixelWidth() const {
  return int(std::ceil(w * density - 1e-6));
}
int Sprite::pixelHeight() const {
  return int(std::ceil(h * density - 1e-6));
}

// Parses the file, checks ids across the whole tree, then turns each symbol into a Sprite. The
// first problem throws an Error; otherwise the tree stays in doc_ for spriteDocument until the
// destructor frees it.
Sheet::Sheet(const std::filesystem::path& file) : file_(file) {
  const std::string where = file.string();
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (!ctxt) throw Error(where + ": out of memory");
  // NOERROR and NOWARNING stop libxml2 from printing by itself, since the message goes into the
  // Error; NONET keeps it from fetching anything over the network.
  xmlDocPtr doc = xmlCtxtReadFile(ctxt, where.c_str(), nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) {
    // The error record belongs to the context, so message and line are copied out before the
    // context is freed.
    const xmlError* e = xmlCtxtGetLastError(ctxt);
    std::string msg = e && e->message ? e->message : "cannot be read";
    while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
    int line = e ? e->line : 0;
    xmlFreeParserCtxt(ctxt);
    if (!std::filesystem::exists(file)) throw Error(where + ": no such sheet");
    std::string sprite = symbolBefore(file, line);
    throw Error(where + ":" + std::to_string(line) + ": " +
                (sprite.empty() ? std::string("before any sprite") : "sprite '" + sprite + "'") +
                ": malformed sheet: " + msg);
  }
  xmlFreeParserCtxt(ctxt);
  doc_ = doc;
  // The destructor does not run for a sheet that fails to read.
  struct FreeOnThrow {
    xmlDocPtr doc;
    // Counts the exceptions already in flight, so only one thrown after this point frees the tree.
    // A Sheet built while another exception unwinds the stack keeps its tree when it succeeds.
    int pending = std::uncaught_exceptions();
    ~FreeOnThrow() {
      if (std::uncaught_exceptions() > pending) xmlFreeDoc(doc);
    }
  } guard{doc};

  xmlNode* root = xmlDocGetRootElement(doc);
  if (!root || !isElement(root, "svg")) throw Error(where + ": the root element is not <svg>");

  double sheetDensity = kDefaultDensity;
  if (hasAttr(root, "data-density") && !parseDensity(attr(root, "data-density"), sheetDensity))
    throw Error(where + ": data-density must be a positive number, not '" +
                attr(root, "data-density") + "'");

  std::map<std::string, int> ids;
  collectIds(root, ids, where);

  std::vector<xmlNode*> symbols;
  collectSymbols(root->children, symbols);
  // The first character can't be '-' or '.', so "-star" is refused while "star-2" passes. An empty
  // id fails as well.
  static const std::regex goodName("[A-Za-z0-9_][A-Za-z0-9_.-]*");
  for (xmlNode* node : symbols) {
    Sprite s;
    s.line = int(xmlGetLineNo(node));
    const std::string at = where + ":" + std::to_string(s.line) + ": ";
    if (!hasAttr(node, "id")) throw Error(at + "a symbol has no id");
    s.name = attr(node, "id");
    const std::string named = at + "sprite '" + s.name + "': ";
    if (!std::regex_match(s.name, goodName))
      throw Error(named + "an id may hold only letters, digits, '_', '-' and '.'");
    if (!hasAttr(node, "viewBox")) throw Error(named + "missing viewBox");
    std::vector<double> box;
    // X and Y may be negative; only W and H must be above 0.
    if (!parseNumbers(attr(node, "viewBox"), box) || box.size() != 4 || !(box[2] > 0) ||
        !(box[3] > 0))
      throw Error(named + "viewBox must be four numbers X Y W H with W and H above 0");
    s.x = box[0], s.y = box[1], s.w = box[2], s.h = box[3];
    // Starts from the sheet's density, which the symbol's own replaces: in a sheet at 2, a symbol
    // with 3 gets 3 and one without gets 2.
    s.density = sheetDensity;
    if (hasAttr(node, "data-density") && !parseDensity(attr(node, "data-density"), s.density))
      throw Error(named + "data-density must be a positive number");
    // At 1.7 a width of 1202 makes 2043.4, so 2044 pixels, and just fits; 1203 makes 2045.1, so
    // 2046, and is refused.
    if (s.pixelWidth() > kMaxSpritePixels || s.pixelHeight() > kMaxSpritePixels)
      throw Error(named + "at its density it would be " + std::to_string(s.pixelWidth()) + " x " +
                  std::to_string(s.pixelHeight()) + " pixels, more than a page holds");
    sprites_.push_back(s);
  }
  if (sprites_.empty()) throw Error(where + ": the sheet holds no <symbol>");
}

Sheet::~Sheet() {
  xmlFreeDoc(static_cast<xmlDocPtr>(doc_));
}

// Works on a deep copy of the tree, so the sheet stays unchanged and can serve the next sprite.
std::string Sheet::spriteDocument(const Sprite& sprite) const {
  xmlDocPtr copy = xmlCopyDoc(static_cast<xmlDocPtr>(doc_), 1);
  xmlNode* root = xmlDocGetRootElement(copy);
  auto set = [](xmlNode* n, const char* k, const std::string& v) {
    xmlSetProp(n, reinterpret_cast<const xmlChar*>(k), reinterpret_cast<const xmlChar*>(v.c_str()));
  };
  std::ostringstream box;
  // Seventeen digits carry a double through text unchanged; the default six would turn 1234.567
  // into 1234.57.
  box.precision(17);
  // The root takes over the sprite's box, and its size in pixels without the rounding of
  // pixelWidth: 24 at 1.7 is written as 40.800000. With preserveAspectRatio "none" each axis is
  // scaled separately to fill that size.
  box << sprite.x << ' ' << sprite.y << ' ' << sprite.w << ' ' << sprite.h;
  set(root, "viewBox", box.str());
  set(root, "width", std::to_string(sprite.w * sprite.density));
  set(root, "height", std::to_string(sprite.h * sprite.density));
  set(root, "preserveAspectRatio", "none");

  // The sprite becomes a plain group in its own units, so that nothing clips it: a drawing that
  // spills over its box shows, and can be measured.
  std::vector<xmlNode*> symbols;
  // Searched anew because the nodes to change are those of the copy, not of doc_.
  collectSymbols(root->children, symbols);
  for (xmlNode* s : symbols)
    if (attr(s, "id") == sprite.name) {
      xmlNodeSetName(s, reinterpret_cast<const xmlChar*>("g"));
      xmlUnsetProp(s, reinterpret_cast<const xmlChar*>("viewBox"));
    }

  xmlNode* use = xmlNewChild(root, root->ns, reinterpret_cast<const xmlChar*>("use"), nullptr);
  set(use, "id", "sprinkle-bake-sprite");
  set(use, "href", "#" + sprite.name);

  xmlChar* text = nullptr;
  int size = 0;
  // libxml2 allocates this buffer, so the text is copied into out before both buffer and copy are
  // freed.
  xmlDocDumpMemory(copy, &text, &size);
  std::string out(reinterpret_cast<char*>(text), size);
  xmlFree(text);
  xmlFreeDoc(copy);
  return out;
}

}  // namespace bake
