#pragma once
// An ordered list of strings, as memos, panels and declared content ("Lines.Strings") use it.

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/base/Object.h"
#include "toolkit/base/Types.h"

namespace tk {

class TStringList : public TObject {
 public:
  TStringList() = default;
  std::string ClassName() const override { return "TStringList"; }

  int Count() const { return static_cast<int>(FStrings.size()); }
  // Raises on an index outside 0..Count()-1.
  const std::string& Strings(int index) const;
  void SetStrings(int index, const std::string& value);
  int Add(const std::string& value);
  // index may equal Count(), which appends.
  void Insert(int index, const std::string& value);
  void Delete(int index);
  void Clear();
  // ASCII case-insensitive, like the usual string list; -1 when absent.
  int IndexOf(std::string_view value) const;

  // Every line followed by "\n".
  std::string Text() const;
  // Splits on "\r\n", "\n" and "\r"; a final line break does not start another line.
  void SetText(std::string_view text);
  // Copies the other list's lines; its OnChange is not copied.
  void Assign(const TStringList& other);

  // Called with this list as sender after every call that changed the lines.
  TNotifyEvent OnChange;

 private:
  void CheckIndex(int index, int limit) const;
  void Replace(std::vector<std::string> lines);
  void Changed();

  std::vector<std::string> FStrings;
};

}  // namespace tk
