// The built-in RNAML 1.1 DTD: the 124 declarations in their iteration order, content models
// and attribute maps of chosen elements, the general entities, and building under failing
// allocations.
#include <set>

#include "../xml/TagweaveTestUtil.h"
#include "rnaml_1_1.h"

using namespace tagweave_test;

namespace {

// The expected keys of the validator map, in the order its entries are visited; the test compares
// whole vectors, so a missing, extra or reordered name fails it.
const std::vector<std::string> kDeclarationOrder = {
     "rnaml", "molecule", "identity", "name", "sequence", "numbering-system", "numbering-range",
     "numbering-table", "seq-data", "seq-annotation", "modification", "modified-type", "segment",
     "seg-name", "structure", "model", "model-info", "method", "resolution", "free-energy", "base",
     "base-type", "alt-loc", "insertion", "atom", "atom-type", "coordinates", "occupancy",
     "temp-factor", "seg-id", "element", "charge", "str-annotation", "base-conformation", "pucker",
     "glycosyl", "base-torsion-angles", "alpha", "beta", "gamma", "delta", "epsilon", "zeta",
     "chi", "nu0", "nu1", "nu2", "nu3", "nu4", "base-pair", "base-id-5p", "base-id-3p", "edge-5p",
     "edge-3p", "bond-orientation", "strand-orientation", "base-triple", "base-stack", "helix",
     "pseudoknot", "helix-id", "single-strand", "distance-constraint", "mean", "range", "weight",
     "surface-constraint", "surface-value", "secondary-structure-display", "ss-base-coord",
     "molecule-class", "consensus-molecule", "alignment", "ali-sequence", "interactions",
     "taxonomy", "domain", "kingdom", "phylum", "class", "order", "family", "genus", "species",
     "strain", "reference", "author", "title", "journal", "pubmed-id", "book-title", "editor",
     "volume", "issue", "pages", "database-entry", "database", "entry", "analysis", "revision",
     "url", "file", "path", "person", "first-name", "last-name", "affiliation", "program",
     "prog-name", "prog-version", "date", "day", "month", "year", "position", "start", "end",
     "length", "base-id", "molecule-id", "model-id", "strand", "base-pair-id", "alignment-id"
};

// The pair (content model . attribute map) of an element, borrowed.
tagweavePair* declarationOf(tagweaveMap* validator, const char* name) {
  // The key is freed when this function returns, so it serves only for the lookup;
  // as<tagweavePair> yields null both when the name is not declared and when the value is not a
  // pair, which the tests read as "not declared".
  Owned<tagweaveString> key(str(name));
  return tagweave_detail::as<tagweavePair>(tagweaveget(validator, key.get()));
}

// The element names that a content model mentions.
void collectNames(const tagweaveObject* node, std::set<std::string>& names) {
  // A name leaf adds itself; any node that is neither a name nor one of the four composite kinds
  // below falls through the chain and adds nothing, so only element names reach the set.
  if (const char* name = text(node)) {
    names.insert(name);
  } else if (const auto* list = tagweave_detail::as<tagweaveChildrenSeq>(node)) {
    // Sequences and choices are walked the same way; a name repeated in a model, as base-pair
    // three times in base-triple, collapses to one set entry.
    for (tagweaveObject* child : elementsOf(list->childlist)) collectNames(child, names);
  } else if (const auto* alt = tagweave_detail::as<tagweaveChildrenAlt>(node)) {
    for (tagweaveObject* child : elementsOf(alt->childlist)) collectNames(child, names);
  } else if (const auto* star = tagweave_detail::as<tagweaveChildrenStar>(node)) {
    // Repetition and option each wrap a single child, which may itself be composite.
    collectNames(star->child, names);
  } else if (const auto* opt = tagweave_detail::as<tagweaveChildrenOpt>(node)) {
    collectNames(opt->child, names);
  }
}

TEST(Rnaml11Dtd, DeclaresEveryElementInTheDocumentedOrder) {
  Owned<tagweaveMap> validator(buildrnaml_1_1Ast());
  std::vector<std::string> keys;
  std::set<std::string> mentioned;
  // Entries are visited in the map's own order, which is what the comparison with
  // kDeclarationOrder checks.
  for (tagweaveObject* entry : elementsOf(validator.get())) {
    keys.push_back(text(tagweavegetKey(entry)));
    // Each value must be a pair whose head is a content model and whose tail is an attribute map;
    // ASSERT ends the test at the first bad entry, named by its key.
    const auto* pair = tagweave_detail::as<tagweavePair>(tagweavegetValue(entry));
    ASSERT_NE(pair, nullptr) << keys.back();
    ASSERT_NE(pair->head, nullptr) << keys.back();
    ASSERT_NE(tagweave_detail::as<tagweaveMap>(pair->tail), nullptr) << keys.back();
    collectNames(pair->head, mentioned);
  }
  EXPECT_EQ(keys, kDeclarationOrder);
  // The models name declared elements only, and every element but the root has a parent.
  std::set<std::string> declared(keys.begin(), keys.end());
  declared.erase("rnaml");
  // Set equality checks both directions at once: no model names an undeclared element, and no
  // non-root element goes unnamed.
  EXPECT_EQ(mentioned, declared);

  // The first, a middle and late names are looked up by key as well, so lookup and iteration
  // agree.
  for (const char* name : {"rnaml", "base-id", "weight", "strand"})
    EXPECT_NE(declarationOf(validator.get(), name), nullptr) << name;
  // "bases" is the undeclared element the validation test inserts, so it must not be found here.
  EXPECT_EQ(declarationOf(validator.get(), "bases"), nullptr);
}

TEST(Rnaml11Dtd, ContentModels) {
  const struct {
    const char* element;
    const char* model;
  } cases[] = {
      {"rnaml",
       "(molecule | molecule-class | interactions | reference | database-entry | analysis | "
       "revision)*"},
      {"numbering-system", "((numbering-range)* | numbering-table)"},
      {"segment", "(seg-name?, base-id-5p, (base-id-3p | length))"},
      {"base-triple",
       "((base-pair | base-pair-id), (base-pair | base-pair-id), (base-pair | base-pair-id))"},
      {"str-annotation",
       "((base-conformation | base-pair | base-triple | base-stack | helix | pseudoknot | "
       "single-strand | distance-constraint | surface-constraint)*)"},
      {"structure", "(model)*"},
      {"revision", "(#PCDATA | date)*"},
      {"name", "(#PCDATA)"},
      {"helix-id", "EMPTY\n"},
  };
  Owned<tagweaveMap> validator(buildrnaml_1_1Ast());
  for (const auto& c : cases) {
    tagweavePair* declaration = declarationOf(validator.get(), c.element);
    ASSERT_NE(declaration, nullptr) << c.element;
    // flatText writes the model back as DTD text; an EMPTY model comes out with a trailing
    // newline, as the helix-id case shows.
    EXPECT_EQ(flatText(declaration->head), c.model) << c.element;
  }
  // "(#PCDATA | date)*" is a repetition of a choice that begins with #PCDATA.
  Owned<tagweaveObject> revision(tagweavenewChildrenStar(
      tagweavenewChildrenAlt(listOf({tagweavenewPCData(), str("date")}))));
  // The text alone cannot tell a #PCDATA node from a name spelled "#PCDATA", so the revision model
  // is also compared node by node with a tree built by hand.
  EXPECT_TRUE(tagweaveequals(declarationOf(validator.get(), "revision")->head, revision.get()));
}

TEST(Rnaml11Dtd, AttributeMaps) {
  // The four attributes that most elements carry after their own ones.
  const std::vector<std::string> common = {
      "comment CDATA #IMPLIED", "reference-ids IDREFS #IMPLIED", "analysis-ids IDREFS #IMPLIED",
      "database-ids IDREFS #IMPLIED"};
  // own is taken by value and the common four are appended, so an element's own definitions are
  // expected first, e.g. rnaml gives version then comment, reference-ids, analysis-ids,
  // database-ids.
  auto withCommon = [&](std::vector<std::string> own) {
    own.insert(own.end(), common.begin(), common.end());
    return own;
  };
  const struct {
    const char* element;
    std::vector<std::string> definitions;
  } cases[] = {
      {"rnaml", withCommon({"version (1.1) #REQUIRED"})},
      {"molecule", withCommon({"id ID #REQUIRED", "type (rna | dna) 'rna'"})},
      {"sequence", withCommon({"strand CDATA #IMPLIED", "length CDATA #IMPLIED",
                               "circular (true | false) #IMPLIED"})},
      {"numbering-system",
       withCommon({"id ID #REQUIRED", "used-in-file (true | false) 'false'"})},
      {"helix-id", withCommon({"ref IDREF #REQUIRED"})},
      {"model-id", {"ref IDREF #IMPLIED"}},
      {"reference", {"id ID #REQUIRED", "comment CDATA #IMPLIED"}},
      {"seq-data", common},
      {"base-id", {}},
      {"year", {}},
  };
  Owned<tagweaveMap> validator(buildrnaml_1_1Ast());
  for (const auto& c : cases) {
    tagweavePair* declaration = declarationOf(validator.get(), c.element);
    ASSERT_NE(declaration, nullptr) << c.element;
    // definitionsOf renders each attribute definition in map order; model-id, reference, base-id
    // and year show elements with none or only part of the common set.
    EXPECT_EQ(definitionsOf(declaration->tail), c.definitions) << c.element;
  }
}

TEST(Rnaml11Dtd, GeneralEntitiesAndUnparsedEntities) {
  Owned<tagweaveMap> entities(buildrnaml_1_1GERTable());
  std::vector<std::string> pairs;
  // Keys and values are joined as "key=value" in map order, so the order of the five entries is
  // checked too.
  for (tagweaveObject* entry : elementsOf(entities.get()))
    pairs.push_back(std::string(text(tagweavegetKey(entry))) + "=" + text(tagweavegetValue(entry)));
  // amp and lt keep their character references while gt, apos and quot map to the plain character.
  EXPECT_EQ(pairs, (std::vector<std::string>{"amp=&#38;", "lt=&#60;", "gt=>", "apos='",
                                             "quot=\""}));
  Owned<tagweaveMap> unparsed(buildrnaml_1_1UEM());
  // The unparsed entity map must exist even though it is empty; the ASSERT keeps a null map away
  // from tagweavesize.
  ASSERT_NE(unparsed, nullptr);
  EXPECT_EQ(tagweavesize(unparsed.get()), 0u);
}

// Memory that runs out anywhere in the declarations or the entities leaves the whole table
// out, after the report: a DTD in part would read or warn about valid documents otherwise. What
// was built is freed, as the sanitizer build checks.
TEST(Rnaml11Dtd, FailedAllocationsLeaveTheTableOutAndNothingBehind) {
  // n picks which allocation fails, counted from the start of the build; the last case expects a
  // failure, so the declaration build must make at least 3000 allocations.
  for (long n : {1L, 2L, 3L, 10L, 400L, 3000L}) {
    std::string messages;
    Owned<tagweaveMap> partial;
    {
      // The guard is scoped to this block so that the checks below and the frees done by Owned run
      // with allocation working again.
      FailingAllocation failing(n);
      messages = stderrOf([&] { partial.reset(buildrnaml_1_1Ast()); });
    }
    // The output must be one or more out-of-memory messages in a row.
    EXPECT_TRUE(matches(messages, std::string("(") + kOutOfMemory + ")+")) << n << messages;
    EXPECT_EQ(partial, nullptr) << n;
  }
  // n rises until the entity build needs fewer than n allocations, so every allocation it makes is
  // failed once.
  for (long n = 1;; ++n) {
    std::string messages;
    Owned<tagweaveMap> partial;
    bool reached = false;
    {
      FailingAllocation failing(n);
      messages = stderrOf([&] { partial.reset(buildrnaml_1_1GERTable()); });
      // A countdown at zero means the nth allocation was reached and failed; it is read while the
      // guard is still in place.
      reached = tagweave_detail::allocFailCountdown == 0;
    }
    // Not reached means every allocation succeeded, so the table must be whole with its five
    // entries and the loop ends.
    if (!reached) {
      EXPECT_EQ(tagweavesize(partial.get()), 5u);
      break;
    }
    // Only the "Out of " prefix is required here, a looser check than the pattern used for the
    // declarations.
    EXPECT_NE(messages.find("Out of "), std::string::npos) << n;
    EXPECT_EQ(partial, nullptr) << n;
  }
}

}  // namespace
