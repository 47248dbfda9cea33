#include "toolkit/content/ContentTexts.h"

#include <algorithm>
#include <cstdio>

#include "toolkit/content/ClassRegistry.h"
#include "toolkit/content/ContentError.h"
#include "toolkit/content/ContentParser.h"

namespace tk {

namespace {

class TTextCollector {
 public:
  TTextCollector(std::string context, const std::string& resourceName)
      : FContext(std::move(context)), FResourceName(resourceName) {}

  void Collect(const TContentObject& object) {
    const TClassInfo* info = FindClass(object.ClassName);
    if (!info) throw TContentError(FResourceName, object.Line, "unknown class " + std::string(object.ClassName));
    for (const TContentProperty& property : object.Properties) {
      const TPropertyInfo* found = info->FindProperty(property.Name);
      if (!found)
        throw TContentError(FResourceName, property.Line,
                            info->Name() + " has no property '" + std::string(property.Name) + "'");
      if (!found->Translated) continue;
      if (property.Value.Kind() == TContentKind::List)
        for (const TContentValue& item : property.Value.AsList()) Add(item.AsString());
      else
        Add(property.Value.AsString());
    }
    for (const TContentObject& child : object.Children) Collect(child);
  }

  std::vector<TContentText> Texts() && { return std::move(FTexts); }

 private:
  void Add(std::string_view text) {
    // An empty text has nothing to translate, and lupdate refuses it.
    if (text.empty()) return;
    TContentText entry{FContext, std::string(text)};
    if (std::find(FTexts.begin(), FTexts.end(), entry) == FTexts.end()) FTexts.push_back(std::move(entry));
  }

  std::string FContext;
  const std::string& FResourceName;
  std::vector<TContentText> FTexts;
};

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (c == '\n') {
      quoted += "\\n";
    } else if (c == '\r') {
      quoted += "\\r";
    } else if (c == '\t') {
      quoted += "\\t";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned char>(c));
      quoted += escape;
    } else {
      quoted += c;  // UTF-8 goes through as it is: lupdate reads sources as UTF-8
    }
  }
  return quoted + '"';
}

}  // namespace

std::vector<TContentText> ContentTexts(std::string_view text, const std::string& resourceName) {
  const TContentTree tree = TContentParser(text, resourceName).Parse();
  TTextCollector collector(std::string(tree.Root().ClassName), resourceName);
  collector.Collect(tree.Root());
  return std::move(collector).Texts();
}

std::string ContentTextsSource(const std::vector<TContentText>& texts) {
  std::string source = "// Generated from declared content for lupdate; not compiled.\n";
  for (const TContentText& entry : texts)
    source += "TK_TRANSLATE_NOOP(" + Quoted(entry.Context) + ", " + Quoted(entry.Text) + ");\n";
  return source;
}

}  // namespace tk
