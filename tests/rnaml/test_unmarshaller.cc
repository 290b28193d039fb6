// The unmarshaller: roots read from streams and system files, with and without validation;
// inputs that yield nothing (and leave nothing allocated, as the sanitizer build checks);
// documents read one after the other; wrong arguments.
#include <cerrno>
#include <utility>

#include "UnmarshalTestUtil.h"
#include "constraints.h"
#include "contentHandler.h"
#include "referenceTables.h"
#include "rnaml_1_1Declarations.h"
#include "validator.h"

using namespace rnaml_test;
using tagweave_test::Owned;

namespace {

const std::string kEmptyRoot = "<rnaml version=\"1.1\"></rnaml>";

std::string repeated(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

TEST(Unmarshaller, ReadsTheRootWithOrWithoutValidation) {
  for (int validating : {0, 1}) {
    Unmarshalled result = unmarshal(kEmptyRoot, validating);
    ASSERT_NE(result.root, nullptr) << validating;
    EXPECT_STREQ(rnamlgetRnamlVersion(result.root.get()), "1.1");
    EXPECT_EQ(tagweavesize(rnamlgetRnamlChildren(result.root.get())), 0u);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(tagweaveast, nullptr);
  }
}

TEST(Unmarshaller, ValidityWarningsChangeNothing) {
  const std::string document = "<rnaml version=\"1.1\"><molecule type=\"rna\"/></rnaml>";
  Unmarshalled checked = unmarshal(document, 1);
  ASSERT_NE(checked.root, nullptr);
  EXPECT_EQ(checked.err,
            "Validity Warning: Attribute 'id' should be defined for element 'molecule'.\n");
  Unmarshalled unchecked = unmarshal(document, 0);
  EXPECT_EQ(unchecked.err, "");
  EXPECT_TRUE(rnamlequals(checked.root.get(), unchecked.root.get()));
}

// Each of these yields no root; what the handlers had built is freed. An input that began as
// XML is said why in one line, last on standard error; one that did not costs no word.
TEST(Unmarshaller, InputsWithoutRootYieldNull) {
  const struct {
    const char* what;
    std::string text;
    const char* why;  // null: no line
  } cases[] = {
      {"not XML", "ATOM      1  P     G A   1      1.000   2.000   3.000\n", nullptr},
      {"empty", "", nullptr},
      {"another root element", "<html><body>text</body></html>", "no 'rnaml' root element"},
      {"cut off inside open records",
       "<?xml version=\"1.0\"?>\n<rnaml version=\"1.1\"><molecule id=\"m\"><structure><model>\n"
       "<base><position>1</position>\n",
       "unexpected end of the document at line 4"},
      {"end tag of another element", "<rnaml version=\"1.1\"><molecule id=\"m\"><identity></molecule>",
       "the parser stopped at line 1"},
      {"text after the root", kEmptyRoot + "\ntrailing", "syntax error at line 2"},
      {"a failed check after the root's records were built",
       "<rnaml version=\"1.1\"><molecule id=\"m\"><structure/></molecule><molecule id=\"a\" "
       "id=\"b\"/></rnaml>",
       "the parser stopped at line 1"},
      {"UTF-16", tagweave_test::utf16(kEmptyRoot, false, true), "UTF-16 documents are not read"},
      {"UTF-32", tagweave_test::utf32(kEmptyRoot, true, true), "UTF-32 documents are not read"},
      {"two UTF-8 byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + kEmptyRoot,
       "syntax error at line 1"},
      {"nested deeper than the parser's stack", "<rnaml version=\"1.1\">" + repeated("<a>", 20000),
       "elements nested too deeply at line 1"},
  };
  for (const auto& c : cases) {
    for (int validating : {0, 1}) {
      Unmarshalled result = unmarshal(c.text, validating);
      EXPECT_EQ(result.root, nullptr) << c.what << " " << validating;
      // Not even a root completed before the document failed is left for later.
      EXPECT_EQ(rnamlgetRoot(), nullptr) << c.what;
      const std::string line = c.why ? "Document not read as RNAML: " + std::string(c.why) + ".\n" : "";
      bool last = result.err.size() >= line.size() &&
                  result.err.compare(result.err.size() - line.size(), line.size(), line) == 0;
      EXPECT_TRUE(last && (c.why || result.err.find("Document not read") == std::string::npos))
          << c.what << ": " << result.err;
    }
  }
}

// The pieces of one element's text, each within the cap on one piece of text, are joined
// within it too: past it the document stops, and nothing of the element's text is read.
TEST(Unmarshaller, TheJoinedTextOfOneElementHasTheCap) {
  const std::size_t cap = tagweave_detail::kMaxTextSize;
  const std::string piece(1 << 20, ' ');
  for (std::size_t extra : {0, 1}) {
    std::string text = "1 2 3";
    std::string coordinates = text;
    while (text.size() + piece.size() <= cap) {
      text += piece;
      coordinates += "<!-- -->" + piece;
    }
    coordinates += std::string(cap - text.size() + extra, ' ');
    Unmarshalled result = unmarshal(
        "<rnaml version=\"1.1\"><molecule id=\"m\"><structure><model><base><atom><coordinates>" +
        coordinates + "</coordinates></atom></base></model></structure></molecule></rnaml>");
    EXPECT_EQ(result.root != nullptr, extra == 0);
    EXPECT_EQ(result.err, extra ? "The document has more than 16 MiB of text in one element.\n"
                                  "Document not read as RNAML: the parser stopped at line 1.\n"
                                : "");
  }
}

// Memory that runs out at any allocation of a read, the engine's or a standard container's,
// fails the document with the reason, after the "Out of Memory" of the engine or the "Out of
// memory" of a record, and leaves nothing behind (as the sanitizer build checks); the next
// document reads. An allocation that only speeds the read up (a map's index) may fail without
// a word: the read is then the same. The second document has the validator hold messages back
// (undeclared elements, contents that do not match), and has a misplaced element and a number
// warned about.
TEST(Unmarshaller, MemoryThatRunsOutIsSaid) {
  OptionsGuard options;
  Record<rnamlUnmarshaller> um(rnamlnewUnmarshaller());
  rnamlsetUnmarshallerValidating(um.get(), 1);
  const std::string documents[] = {
      "<?xml version=\"1.0\"?>\n<rnaml version=\"1.1\">"
      "<molecule id=\"m\"><structure><model><base><position>1</position><base-type>&#71;"
      "</base-type><atom><atom-type>P</atom-type><coordinates>1 2<!-- 3 -->3</coordinates></atom>"
      "</base></model></structure></molecule></rnaml>\n",
      "<rnaml version=\"1.1\"><x/><molecule id=\"m\"><x a=\"1\"><y/></x><structure><model>"
      "<atom/><base><position>1x</position><base-type>G</base-type></base></model></structure>"
      "</molecule><x/></rnaml>",
      // Start tags of several attributes, as other tools' documents and the fixtures write.
      "<rnaml version=\"1.1\"><molecule id=\"m\" type=\"rna\" comment=\"c\"><structure>"
      "<model id=\"a\" comment=\"d\"><base><position>1</position><base-type>G</base-type>"
      "</base></model></structure></molecule></rnaml>",
  };
  const std::string said = "Document not read as RNAML: memory ran out.\n";
  for (const std::string& document : documents) {
    const Unmarshalled whole = unmarshal(document, 1);
    ASSERT_NE(whole.root, nullptr);
    long failures = 0;
    for (long n = 1;; ++n) {
      FILE* file = tagweave_test::fileWith(document);
      tagweaveFileInputStream* is = tagweavenewFileInputStreamFILE(file);
      Record<rnamlRnaml> root;
      bool reached = false;
      std::string err = stderrOf([&] {
        FailingAllocation failing(n, true);
        root.reset(rnamlunmarshallUnmarshallerStream(um.get(), is));
        reached = tagweave_detail::allocFailCountdown == 0;
      });
      tagweavedeleteFileInputStream(is);
      tagweavein = nullptr;
      std::fclose(file);
      if (!reached || root) {
        EXPECT_EQ(xmlOfRecord(root.get()), xmlOfRecord(whole.root.get())) << n;
        EXPECT_EQ(err, whole.err) << n;
        if (!reached) break;
        continue;
      }
      ++failures;
      std::size_t reported = err.find("Out of "), reason = err.rfind(said);
      EXPECT_TRUE(reported != std::string::npos && reason != std::string::npos &&
                  reported < reason && reason + said.size() == err.size())
          << n << ": " << err;
    }
    EXPECT_GT(failures, 20) << document;
  }
}

// Memory that runs out at any allocation of the engine's tables and the built-in DTD, which
// the first unmarshaller makes, is said by the engine; nothing of the DTD is then registered
// (nor left behind, as the sanitizer build checks), and each document of that unmarshaller is
// refused, unread, with the reason. The next unmarshaller makes the DTD whole.
TEST(Unmarshaller, MemoryThatRunsOutForTheDtdIsSaid) {
  OptionsGuard options;
  const std::string document = "<rnaml version=\"1.1\"><molecule id=\"m\" type=\"rna\"/></rnaml>";
  const Unmarshalled whole = unmarshal(document, 1);
  ASSERT_NE(whole.root, nullptr);
  auto declarations = [] {
    Owned<tagweaveMap> validator(tagweavegetValidatorStructure("rnaml", "1.1"));
    return validator ? tagweavesize(validator.get()) : 0u;
  };
  long failures = 0;
  for (long n = 1;; ++n) {
    tagweavedestroy();
    Record<rnamlUnmarshaller> um;
    bool reached = false;
    std::string made = stderrOf([&] {
      FailingAllocation failing(n, true);
      um.reset(rnamlnewUnmarshaller());
      reached = tagweave_detail::allocFailCountdown == 0;
    });
    if (!um) continue;  // the record itself
    FILE* file = tagweave_test::fileWith(document);
    Record<rnamlRnaml> root;
    std::string err = stderrOf([&] { root.reset(rnamlunmarshallUnmarshaller(um.get(), file)); });
    std::fclose(file);
    // An allocation that only speeds the work up may fail without a word.
    if (!reached || root) {
      EXPECT_EQ(made, "") << n;
      EXPECT_EQ(xmlOfRecord(root.get()), xmlOfRecord(whole.root.get())) << n;
      EXPECT_EQ(err, whole.err) << n;
      EXPECT_EQ(declarations(), rnaml_detail::kRnaml11ElementCount) << n;
      if (!reached) break;
      continue;
    }
    ++failures;
    EXPECT_NE(made.find("Out of "), std::string::npos) << n << ": " << made;
    EXPECT_EQ(err, "Document not read as RNAML: memory ran out.\n") << n;
    EXPECT_EQ(declarations(), 0u) << n;
    const Unmarshalled again = unmarshal(document, 1);
    EXPECT_EQ(xmlOfRecord(again.root.get()), xmlOfRecord(whole.root.get())) << n;
    EXPECT_EQ(again.err, whole.err) << n;
  }
  EXPECT_GT(failures, 100);
}

TEST(Unmarshaller, ReadsDocumentsOneAfterTheOther) {
  // The first document leaves text pending after its molecule: the compact second one, whose
  // empty <name> has none of its own, must not read the first one's freed text. A misplaced
  // element is warned about once in each document that holds it.
  const std::string misplacedAtom = "<rnaml version=\"1.1\"><molecule id=\"m3\"><atom/></molecule></rnaml>";
  std::vector<Unmarshalled> results = unmarshalAll({
      "<rnaml version=\"1.1\"><molecule id=\"m1\"/>\n  </rnaml>",
      "<rnaml version=\"1.1\"><molecule id=\"m2\"><identity><name></name></identity></molecule>"
      "</rnaml>",
      "<html/>",
      misplacedAtom,
      kEmptyRoot + "<",
      "<rnaml version=\"1.1\"><molecule id=\"m4\"/></rnaml>",
      misplacedAtom,
  });
  ASSERT_EQ(results.size(), 7u);
  EXPECT_EQ(xmlOfRecord(results[0].root.get()), "<rnaml version=\"1.1\"><molecule id=\"m1\"/></rnaml>");
  EXPECT_EQ(xmlOfRecord(results[1].root.get()),
            "<rnaml version=\"1.1\"><molecule id=\"m2\"><identity/></molecule></rnaml>");
  // Neither an earlier root nor anything else for the documents that yield none.
  for (int i : {2, 4}) EXPECT_EQ(results[i].root, nullptr) << i;
  EXPECT_EQ(xmlOfRecord(results[5].root.get()), "<rnaml version=\"1.1\"><molecule id=\"m4\"/></rnaml>");
  for (int i : {3, 6}) {
    EXPECT_EQ(xmlOfRecord(results[i].root.get()), "<rnaml version=\"1.1\"><molecule id=\"m3\"/></rnaml>");
    EXPECT_EQ(results[i].err, "Warning: RNAML element 'atom' inside 'molecule' ignored.\n");
  }
}

TEST(Unmarshaller, ReadsFromAnEngineStreamAndLeavesFilesOpen) {
  OptionsGuard options;
  Record<rnamlUnmarshaller> um(rnamlnewUnmarshaller());
  FILE* file = tagweave_test::fileWith(kEmptyRoot + "\n<!-- after -->");
  tagweaveFileInputStream* is = tagweavenewFileInputStreamFILE(file);
  Record<rnamlRnaml> root(rnamlunmarshallUnmarshallerStream(um.get(), is));
  EXPECT_NE(root, nullptr);
  EXPECT_EQ(tagweavein, is);
  tagweavedeleteFileInputStream(is);
  tagweavein = nullptr;

  std::rewind(file);
  root.reset(rnamlunmarshallUnmarshaller(um.get(), file));
  EXPECT_NE(root, nullptr);
  EXPECT_EQ(tagweavein, nullptr);  // the stream made over the file is gone
  std::rewind(file);
  EXPECT_EQ(std::fgetc(file), '<');  // still open
  EXPECT_EQ(std::fclose(file), 0);
}

TEST(Unmarshaller, RefusesWrongArguments) {
  OptionsGuard options;
  Record<rnamlUnmarshaller> um(rnamlnewUnmarshaller());
  Record<rnamlMarshaller> other(rnamlnewMarshaller());
  FILE* file = tagweave_test::fileWith(kEmptyRoot);
  tagweaveFileInputStream* is = tagweavenewFileInputStreamFILE(file);
  Owned<tagweaveList> notStream(tagweavenewList());
  const struct {
    const char* what;
    std::function<rnamlRnaml*()> call;
  } cases[] = {
      {"null stream", [&] { return rnamlunmarshallUnmarshallerStream(um.get(), nullptr); }},
      {"not a stream",
       [&] {
         return rnamlunmarshallUnmarshallerStream(
             um.get(), reinterpret_cast<tagweaveInputStream*>(notStream.get()));
       }},
      {"not an unmarshaller",
       [&] {
         return rnamlunmarshallUnmarshallerStream(reinterpret_cast<rnamlUnmarshaller*>(other.get()),
                                                  is);
       }},
      {"null unmarshaller", [&] { return rnamlunmarshallUnmarshaller(nullptr, file); }},
      {"null file", [&] { return rnamlunmarshallUnmarshaller(um.get(), nullptr); }},
  };
  for (const auto& c : cases) {
    errno = 0;
    EXPECT_EQ(c.call(), nullptr) << c.what;
    EXPECT_EQ(errno, EINVAL) << c.what;
  }
  // Nothing was read.
  EXPECT_EQ(std::ftell(file), 0);
  tagweavedeleteFileInputStream(is);
  std::fclose(file);
}

// What validation leaves behind: what it printed, the IDs and references it met, the ID table.
struct Validated {
  std::string err;
  std::vector<std::string> ids, references;
  std::string idTable;
};

Validated leftBehind(std::string err) {
  Validated state{std::move(err), tagweave_test::textsOf(usedIDs), {}, ""};
  for (tagweaveObject* reference : tagweave_test::elementsOf(idRefs)) {
    const auto* pair = tagweave_detail::as<tagweavePair>(reference);
    state.references.push_back(std::string(tagweave_test::text(pair->head)) + " from " +
                               xmlOf(pair->tail));
  }
  state.idTable = tagweave_test::flatText(EAITable);
  return state;
}

// The unmarshaller checks a document while it parses it and keeps little of its tree: what
// it prints and leaves behind must be what validating the whole tree after the parse gives.
TEST(Unmarshaller, ValidatesWhileParsingAsTheWholeTreeIsValidated) {
  const char* const documents[] = {
      // Faults at several depths: an element's content is reported before its children's,
      // an undeclared element hides what it holds, IDs twice, references to no ID.
      "<rnaml version=\"1.1\">\n"
      "  <molecule type=\"protein\" reference-ids=\"r9\">\n"
      "    <structure><model id=\"r1\"><base><base-type>G</base-type><position>1</position>\n"
      "      <atom serial=\"1\" x=\"2\"><atom-type>P</atom-type><coordinates>1 2 3</coordinates>"
      "</atom>\n"
      "    </base><bases id=\"b\"><position/></bases></model></structure>\n"
      "  </molecule>\n"
      "  <reference id=\"r1\" reference-ids=\"r1\"><title>t</title></reference>\n"
      "  <interactions><str-annotation><base-stack><base-id><molecule-id ref=\"m9\"> x "
      "</molecule-id><position>1</position></base-id></base-stack></str-annotation>"
      "</interactions>\n"
      "  <analysis id=\"an1\"><!-- c --><?pi data?><program><prog-name>p</prog-name>"
      "<prog-version/></program></analysis>\n"
      "</rnaml>",
      // The last element checked declares an ID: the table holds it whole, with the blanks,
      // the comment and the undeclared element it holds.
      "<rnaml version=\"1.1\"><molecule id=\"m1\">\n  <!-- note --><x a=\"1\"> <y/> text </x>\n"
      "</molecule></rnaml>",
      "<rnaml version=\"1.1\"><molecule id=\"m1\"/><molecule id=\"m2\"><identity><name>n"
      "</name></identity></molecule></rnaml>",
      "<!DOCTYPE other SYSTEM \"nowhere.dtd\"><rnaml version=\"1.1\"><![CDATA[x]]></rnaml>",
      "<rnaml><molecule/></rnaml>",
      "<rnaml version=\"1.0\"><molecule/></rnaml>",
  };
  OptionsGuard options;
  Record<rnamlUnmarshaller> um(rnamlnewUnmarshaller());
  const int messages = tagweaveUserOptions;
  for (const char* document : documents) {
    // The tree read whole, with the content handlers, then validated.
    rnamlSetHandlers();
    tagweave_test::Parsed parsed = tagweave_test::parse(document, messages);
    rnamlStopHandlers();
    tagweaveUserOptions = messages;
    ASSERT_NE(parsed.tree, nullptr) << document;
    Validated whole = leftBehind(
        parsed.err + tagweave_test::stderrOf([&] { tagweavevalidate(parsed.tree.get()); }));

    Validated lean = leftBehind(unmarshal(document, 1).err);
    EXPECT_EQ(lean.err, whole.err) << document;
    EXPECT_EQ(lean.ids, whole.ids) << document;
    EXPECT_EQ(lean.references, whole.references) << document;
    EXPECT_EQ(lean.idTable, whole.idTable) << document;
  }
  // The faults and the ID table of the first two documents are there to be compared.
  EXPECT_NE(leftBehind(unmarshal(documents[0], 1).err).err.find(
                "Content of element 'model' does not match the content model.\n"
                "Validity Warning: Content of element 'base'"),
            std::string::npos);
  EXPECT_NE(leftBehind(unmarshal(documents[1], 1).err).idTable.find("<!-- note -->"),
            std::string::npos);

  // A document that fails, or is not validated, leaves what an earlier validation left.
  Validated before = leftBehind("");
  for (const auto& [text, validating] :
       {std::pair<std::string, int>{"<rnaml version=\"1.1\"><molecule id=\"x\"/></rnaml>trailing", 1},
        {"<rnaml version=\"1.1\"><molecule id=\"x\"></rnaml>", 1},
        {"<rnaml version=\"1.1\"><molecule id=\"x\"/><molecule/></rnaml>", 0}}) {
    Validated after = leftBehind(unmarshal(text, validating).err);
    EXPECT_EQ(after.ids, before.ids) << text;
    EXPECT_EQ(after.references, before.references) << text;
    EXPECT_EQ(after.idTable, before.idTable) << text;
  }
}

TEST(Unmarshaller, CreationSwitchesMessagesOnAndClonesKeepTheSetting) {
  OptionsGuard options;
  tagweaveUserOptions = tagweaveSyntaxMessages;
  Record<rnamlUnmarshaller> um(rnamlnewUnmarshaller());
  EXPECT_EQ(tagweaveUserOptions,
            tagweaveSyntaxMessages | tagweaveValidityWarnings | tagweaveWellFormednessMessages);
  rnamlsetUnmarshallerValidating(um.get(), 1);
  Record<rnamlUnmarshaller> copy(rnamlcloneUnmarshaller(um.get()));
  EXPECT_TRUE(rnamlequalsUnmarshaller(um.get(), copy.get()));
  // The copy validates too.
  FILE* file = tagweave_test::fileWith("<rnaml version=\"1.1\"><molecule/></rnaml>");
  std::string err = tagweave_test::stderrOf(
      [&] { Record<rnamlRnaml> root(rnamlunmarshallUnmarshaller(copy.get(), file)); });
  std::fclose(file);
  EXPECT_EQ(err, "Validity Warning: Attribute 'id' should be defined for element 'molecule'.\n");
  rnamlsetUnmarshallerValidating(copy.get(), 0);
  EXPECT_FALSE(rnamlequalsUnmarshaller(um.get(), copy.get()));
}

}  // namespace
