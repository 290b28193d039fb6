// A root record holding every kind of RNAML element, built through the accessors as a reader of
// a document would, conforming to the RNAML 1.1 document type as the engine validates it:
// header attributes only where the element takes them, every ID reference naming an ID of the
// document.
#pragma once

#include <initializer_list>

#include "rnaml.h"

namespace rnaml_test {

// Builds a base id that carries only a position unless full is set; with full it also names the
// molecule id mol1, the model id model1 and strand A, which molecule() below defines, so every
// reference the full form makes points at an ID of the same document.
inline rnamlBaseId* baseId(int position, bool full = false) {
  rnamlBaseId* id = rnamlnewBaseId();
  if (full) {
    rnamlMoleculeId* molecule = rnamlnewMoleculeId();
    rnamlsetMoleculeIdRef(molecule, "mol1");
    rnamlsetBaseIdMoleculeId(id, molecule);
    rnamlModelId* model = rnamlnewModelId();
    rnamlsetModelIdRef(model, "model1");
    rnamlsetBaseIdModelId(id, model);
    rnamlsetBaseIdStrand(id, "A");
  }
  // The position is set on both paths, so every base id built here carries one, full or not.
  rnamlsetBaseIdPosition(id, position);
  return id;
}

// Wraps a position-only base id as a 5' end, the form that helices, segments and base pairs take
// for their start.
inline rnamlBaseId5p* baseId5p(int position) {
  rnamlBaseId5p* id = rnamlnewBaseId5p();
  rnamlsetBaseId5pBaseId(id, baseId(position));
  return id;
}

// The 3' counterpart of baseId5p; a segment may instead end on a Length record, as the single
// strand further down does.
inline rnamlBaseId3p* baseId3p(int position) {
  rnamlBaseId3p* id = rnamlnewBaseId3p();
  rnamlsetBaseId3pBaseId(id, baseId(position));
  return id;
}

// A Length record standing for an extent, used as the end of a numbering range, of a segment and
// as a helix's length.
inline rnamlLength* length(int value) {
  rnamlLength* length = rnamlnewLength();
  rnamlsetLengthValue(length, value);
  return length;
}

// Every pair gets the same fixed edge and orientation values, so pairs built here differ only by
// the two positions, e.g. basePair(1, 4) for the structure annotation and basePair(2, 3) inside
// the triple and the interactions.
inline rnamlBasePair* basePair(int five, int three) {
  rnamlBasePair* pair = rnamlnewBasePair();
  rnamlsetBasePairBaseId5p(pair, baseId5p(five));
  rnamlsetBasePairBaseId3p(pair, baseId3p(three));
  rnamlsetBasePairEdge5p(pair, "W");
  rnamlsetBasePairEdge3p(pair, "W");
  rnamlsetBasePairBondOrientation(pair, "c");
  rnamlsetBasePairStrandOrientation(pair, "a");
  return pair;
}

// A person with a first and last name and exactly one affiliation, which is added to the person's
// list rather than set.
inline rnamlPerson* person(const char* first, const char* last, const char* affiliation) {
  rnamlPerson* person = rnamlnewPerson();
  rnamlsetPersonFirstName(person, first);
  rnamlsetPersonLastName(person, last);
  rnamlAffiliation* place = rnamlnewAffiliation();
  rnamlsetAffiliationValue(place, affiliation);
  rnamladdPersonAffiliation(person, place);
  return person;
}

// A day or month of zero or less is left unset, so date(0, 0, 2004) yields a year-only date and
// date(0, 6, 2005) a month and year; the year is set on every call.
inline rnamlDate* date(int day, int month, int year) {
  rnamlDate* date = rnamlnewDate();
  if (day > 0) rnamlsetDateDay(date, day);
  if (month > 0) rnamlsetDateMonth(date, month);
  rnamlsetDateYear(date, year);
  return date;
}

// A reference that carries only its id; the document uses it for ref1, which the root's reference
// ids name, and for ref2 and ref3 inside the analysis.
inline rnamlReference* reference(const char* id) {
  rnamlReference* reference = rnamlnewReference();
  rnamlsetReferenceId(reference, id);
  return reference;
}

// Sets a single text value through the given setter and hands back the same record, so a text
// element can be created, filled and attached in one expression.
template <class R, class Set>
R* textRecord(R* record, Set set, const char* value) {
  set(record, value);
  return record;
}

// Builds the molecule mol1 with an identity and full taxonomy, one sequence with both numbering
// forms and annotations, and one structure whose model holds a base, structure annotations of
// every kind and a display.
inline rnamlMolecule* molecule() {
  rnamlMolecule* molecule = rnamlnewMolecule();
  rnamlsetMoleculeId(molecule, "mol1");
  rnamlsetMoleculeType(molecule, "dna");
  rnamlsetObjectComment(molecule, "yeast tRNA fragment");

  rnamlIdentity* identity = rnamlnewIdentity();
  rnamlsetIdentityName(identity, "tRNA-Phe");
  rnamlTaxonomy* taxonomy = rnamlnewTaxonomy();
  rnamlsetTaxonomyDomain(taxonomy, "Eukaryota");
  rnamlsetTaxonomyKingdom(taxonomy, "Fungi");
  rnamlsetTaxonomyPhylum(taxonomy, "Ascomycota");
  rnamlsetTaxonomyClass(taxonomy, "Saccharomycetes");
  rnamlsetTaxonomyOrder(taxonomy, "Saccharomycetales");
  rnamlsetTaxonomyFamily(taxonomy, "Saccharomycetaceae");
  rnamlsetTaxonomyGenus(taxonomy, "Saccharomyces");
  rnamlsetTaxonomySpecies(taxonomy, "cerevisiae");
  rnamlsetTaxonomyStrain(taxonomy, "S288C");
  rnamlsetIdentityTaxonomy(identity, taxonomy);
  rnamlsetMoleculeIdentity(molecule, identity);

  // The length of 4 matches the four letters of the sequence data set below.
  rnamlSequence* sequence = rnamlnewSequence();
  rnamlsetSequenceStrand(sequence, "A");
  rnamlsetSequenceLength(sequence, 4);
  rnamlsetSequenceCircular(sequence, 1);
  // The numbering system ns1 holds two ranges that end in different ways: the first on an End
  // record at 3, the second starting at 10 and ending on a Length of 2.
  rnamlNumberingSystem* ranges = rnamlnewNumberingSystem();
  rnamlsetNumberingSystemId(ranges, "ns1");
  rnamlsetNumberingSystemUsedInFile(ranges, 1);
  rnamlNumberingRange* range = rnamlnewNumberingRange();
  rnamlsetNumberingRangeStart(range, 1);
  rnamlEnd* end = rnamlnewEnd();
  rnamlsetEndValue(end, 3);
  rnamlsetNumberingRangeEnd(range, end);
  rnamladdNumberingSystemChild(ranges, range);
  range = rnamlnewNumberingRange();
  rnamlsetNumberingRangeStart(range, 10);
  rnamlsetNumberingRangeEnd(range, length(2));
  rnamladdNumberingSystemChild(ranges, range);
  rnamladdSequenceNumberingSystem(sequence, ranges);
  // The numbering system ns2 uses a table instead of ranges; its declared length of 3 matches the
  // three values added in the loop.
  rnamlNumberingSystem* tabled = rnamlnewNumberingSystem();
  rnamlsetNumberingSystemId(tabled, "ns2");
  rnamlNumberingTable* table = rnamlnewNumberingTable();
  rnamlsetNumberingTableLength(table, 3);
  for (int value : {1, 2, 10}) rnamladdNumberingTableValue(table, value);
  rnamladdNumberingSystemChild(tabled, table);
  rnamladdSequenceNumberingSystem(sequence, tabled);
  rnamlSeqData* data = rnamlnewSeqData();
  rnamlsetSeqDataValue(data, "GCGA");
  rnamlsetSequenceSeqData(sequence, data);
  // The sequence annotation holds one modification on base 2 and one segment that ends on a 3'
  // base id.
  rnamlSeqAnnotation* annotation = rnamlnewSeqAnnotation();
  rnamlModification* modification = rnamlnewModification();
  rnamlsetModificationBaseId(modification, baseId(2));
  rnamlsetModificationModifiedType(modification, "PSU");
  rnamladdSeqAnnotationChild(annotation, modification);
  rnamlSegment* segment = rnamlnewSegment();
  rnamlsetSegmentSegName(segment, "loop");
  rnamlsetSegmentBaseId5p(segment, baseId5p(1));
  rnamlsetSegmentEnd(segment, baseId3p(3));
  rnamladdSeqAnnotationChild(annotation, segment);
  rnamlsetSequenceSeqAnnotation(sequence, annotation);
  rnamladdMoleculeSequence(molecule, sequence);

  // model1 is the model id that the full base id at the conformation names.
  rnamlModel* model = rnamlnewModel();
  rnamlsetModelId(model, "model1");
  rnamlModelInfo* info = rnamlnewModelInfo();
  rnamlsetModelInfoMethod(info, textRecord(rnamlnewMethod(), rnamlsetMethodValue, "X-RAY DIFFRACTION"));
  rnamlResolution* resolution = rnamlnewResolution();
  rnamlsetResolutionValue(resolution, 1.93f);
  rnamlsetModelInfoResolution(info, resolution);
  rnamlFreeEnergy* energy = rnamlnewFreeEnergy();
  rnamlsetFreeEnergyValue(energy, -3.5f);
  rnamladdModelInfoFreeEnergy(info, energy);
  rnamlsetModelModelInfo(model, info);

  // The alternate location and insertion are single characters, unlike the string fields around
  // them.
  rnamlBase* base = rnamlnewBase();
  rnamlsetBaseStrand(base, "A");
  rnamlsetBasePosition(base, 1);
  rnamlsetBaseBaseType(base, "G");
  rnamlsetBaseAltLoc(base, 'B');
  rnamlsetBaseInsertion(base, 'C');
  // Every field of the atom is set, so each of its accessors has a value to carry into the record.
  rnamlAtom* atom = rnamlnewAtom();
  rnamlsetAtomSerial(atom, "1");
  rnamlsetAtomAtomType(atom, "C1'");
  rnamlsetAtomX(atom, 1.5f);
  rnamlsetAtomY(atom, -2.25f);
  rnamlsetAtomZ(atom, 3.0f);
  rnamlsetAtomOccupancy(atom, 1.0f);
  rnamlsetAtomTempFactor(atom, 20.5f);
  rnamlsetAtomSegId(atom, "S1");
  rnamlsetAtomElement(atom, "C");
  rnamlsetAtomCharge(atom, "0");
  rnamladdBaseAtom(base, atom);
  rnamladdModelBase(model, base);

  rnamlStrAnnotation* str = rnamlnewStrAnnotation();
  rnamlBaseConformation* conformation = rnamlnewBaseConformation();
  // The only base id in the document built in its full form, naming molecule, model and strand.
  rnamlsetBaseConformationBaseId(conformation, baseId(1, true));
  rnamlsetBaseConformationPucker(conformation, "C3'-endo");
  rnamlsetBaseConformationGlycosyl(conformation, "anti");
  rnamlBaseTorsionAngles* angles = rnamlnewBaseTorsionAngles();
  // All twelve torsion angles go through one loop over setter pointers, which works because every
  // setter shares one signature; each angle ends up with the same value.
  for (auto set : {rnamlsetBaseTorsionAnglesAlpha, rnamlsetBaseTorsionAnglesBeta,
                   rnamlsetBaseTorsionAnglesGamma, rnamlsetBaseTorsionAnglesDelta,
                   rnamlsetBaseTorsionAnglesEpsilon, rnamlsetBaseTorsionAnglesZeta,
                   rnamlsetBaseTorsionAnglesChi, rnamlsetBaseTorsionAnglesNu0,
                   rnamlsetBaseTorsionAnglesNu1, rnamlsetBaseTorsionAnglesNu2,
                   rnamlsetBaseTorsionAnglesNu3, rnamlsetBaseTorsionAnglesNu4})
    set(angles, -60.25f);
  rnamlsetBaseConformationBaseTorsionAngles(conformation, angles);
  rnamladdStrAnnotationChild(str, conformation);
  // The comment is set through the generic object setter, which applies to a base pair as to any
  // record.
  rnamlBasePair* pair = basePair(1, 4);
  rnamlsetObjectComment(pair, "Watson-Crick");
  rnamladdStrAnnotationChild(str, pair);
  // The triple mixes forms: its first child is an inline base pair, the second and third are pair
  // ids referring to helix1, which is defined a few lines below.
  rnamlBaseTriple* triple = rnamlnewBaseTriple();
  rnamlsetBaseTripleChild1(triple, basePair(2, 3));
  for (auto set : {rnamlsetBaseTripleChild2, rnamlsetBaseTripleChild3}) {
    rnamlBasePairId* id = rnamlnewBasePairId();
    rnamlsetBasePairIdRef(id, "helix1");
    set(triple, id);
  }
  rnamladdStrAnnotationChild(str, triple);
  rnamlBaseStack* stack = rnamlnewBaseStack();
  rnamlsetBaseStackBaseId1(stack, baseId(1));
  rnamlsetBaseStackBaseId2(stack, baseId(2));
  rnamladdStrAnnotationChild(str, stack);
  // helix1 is the ID that the triple's pair ids and both of the pseudoknot's helix ids point at.
  rnamlHelix* helix = rnamlnewHelix();
  rnamlsetHelixId(helix, "helix1");
  rnamlsetHelixBaseId5p(helix, baseId5p(1));
  rnamlsetHelixBaseId3p(helix, baseId3p(4));
  rnamlsetHelixLength(helix, length(2));
  rnamladdStrAnnotationChild(str, helix);
  rnamlPseudoknot* knot = rnamlnewPseudoknot();
  for (auto set : {rnamlsetPseudoknotHelixId1, rnamlsetPseudoknotHelixId2}) {
    rnamlHelixId* id = rnamlnewHelixId();
    rnamlsetHelixIdRef(id, "helix1");
    set(knot, id);
  }
  rnamladdStrAnnotationChild(str, knot);
  rnamlSingleStrand* single = rnamlnewSingleStrand();
  // A fresh segment is assigned to the reused variable; the earlier one is already attached to the
  // sequence annotation.
  segment = rnamlnewSegment();
  rnamlsetSegmentBaseId5p(segment, baseId5p(2));
  rnamlsetSegmentEnd(segment, length(1));
  rnamlsetSingleStrandSegment(single, segment);
  rnamladdStrAnnotationChild(str, single);
  // The distance constraint links atom N1 of base 1 with atom N3 of base 4, with a mean, range and
  // weight all set.
  rnamlDistanceConstraint* distance = rnamlnewDistanceConstraint();
  rnamlsetDistanceConstraintBaseId1(distance, baseId(1));
  rnamlsetDistanceConstraintAtomType1(distance, "N1");
  rnamlsetDistanceConstraintBaseId2(distance, baseId(4));
  rnamlsetDistanceConstraintAtomType2(distance, "N3");
  rnamlsetDistanceConstraintMean(distance, 2.875f);
  rnamlsetDistanceConstraintRange(distance, 0.25f);
  rnamlsetDistanceConstraintWeight(distance, 1.0f);
  rnamladdStrAnnotationChild(str, distance);
  rnamlSurfaceConstraint* surface = rnamlnewSurfaceConstraint();
  rnamlsetSurfaceConstraintBaseId(surface, baseId(3));
  rnamlsetSurfaceConstraintAtomType(surface, "O2'");
  rnamlsetSurfaceConstraintSurfaceValue(surface, 0.5f);
  rnamladdStrAnnotationChild(str, surface);
  rnamlsetModelStrAnnotation(model, str);

  rnamlSecondaryStructureDisplay* display = rnamlnewSecondaryStructureDisplay();
  rnamlSsBaseCoord* coord = rnamlnewSsBaseCoord();
  rnamlsetSsBaseCoordBaseId(coord, baseId(1));
  rnamlsetSsBaseCoordX(coord, 10.0f);
  rnamlsetSsBaseCoordY(coord, 20.5f);
  rnamladdSecondaryStructureDisplaySsBaseCoord(display, coord);
  rnamlsetModelSecondaryStructureDisplay(model, display);

  // The structure wraps the finished model and is attached to the molecule last, after the model
  // is complete.
  rnamlStructure* structure = rnamlnewStructure();
  rnamladdStructureModel(structure, model);
  rnamlsetMoleculeStructure(molecule, structure);
  return molecule;
}

// Builds a molecule class with an identity, a member reference to mol1, its own numbering system
// ns3, a consensus molecule aligned by ali1, and the alignment ali1 itself.
inline rnamlMoleculeClass* moleculeClass() {
  rnamlMoleculeClass* moleculeClass = rnamlnewMoleculeClass();
  rnamlIdentity* identity = rnamlnewIdentity();
  rnamlsetIdentityName(identity, "tRNA");
  rnamlsetMoleculeClassIdentity(moleculeClass, identity);
  rnamlMoleculeId* member = rnamlnewMoleculeId();
  rnamlsetMoleculeIdRef(member, "mol1");
  rnamladdMoleculeClassChild(moleculeClass, member);
  rnamlNumberingSystem* numbering = rnamlnewNumberingSystem();
  rnamlsetNumberingSystemId(numbering, "ns3");
  // Not empty: the validator's greedy matcher refuses an empty numbering system.
  rnamlNumberingTable* table = rnamlnewNumberingTable();
  // The declared length of 1 matches the single value added on the next line.
  rnamlsetNumberingTableLength(table, 1);
  rnamladdNumberingTableValue(table, 5);
  rnamladdNumberingSystemChild(numbering, table);
  rnamladdMoleculeClassChild(moleculeClass, numbering);
  rnamlConsensusMolecule* consensus = rnamlnewConsensusMolecule();
  // ali1 names the alignment added to the same class further down.
  rnamlAlignmentId* alignmentId = rnamlnewAlignmentId();
  rnamlsetAlignmentIdRef(alignmentId, "ali1");
  rnamlsetConsensusMoleculeAlignmentId(consensus, alignmentId);
  // The consensus molecule gets its own id mol2, distinct from mol1, so no ID appears twice in the
  // document.
  rnamlMolecule* consensusMolecule = rnamlnewMolecule();
  rnamlsetMoleculeId(consensusMolecule, "mol2");
  rnamlsetConsensusMoleculeMolecule(consensus, consensusMolecule);
  rnamladdMoleculeClassChild(moleculeClass, consensus);
  rnamlAlignment* alignment = rnamlnewAlignment();
  rnamlsetAlignmentId(alignment, "ali1");
  rnamlAliSequence* aligned = rnamlnewAliSequence();
  rnamlMoleculeId* alignedMolecule = rnamlnewMoleculeId();
  rnamlsetMoleculeIdRef(alignedMolecule, "mol1");
  rnamlsetAliSequenceMoleculeId(aligned, alignedMolecule);
  rnamlSeqData* data = rnamlnewSeqData();
  rnamlsetSeqDataValue(data, "GCG-A");
  rnamlsetAliSequenceSeqData(aligned, data);
  rnamladdAlignmentAliSequence(alignment, aligned);
  rnamladdMoleculeClassChild(moleculeClass, alignment);
  return moleculeClass;
}

// Builds the root at version 1.1 with a comment and one id in each of its three lists; ref1, an1
// and db1 are defined by the reference, analysis and database entry added below.
inline rnamlRnaml* fullDocument() {
  rnamlRnaml* root = rnamlnewRnaml();
  rnamlsetRnamlVersion(root, "1.1");
  rnamlsetObjectComment(root, "every element");
  rnamladdObjectReferenceId(root, "ref1");
  rnamladdObjectAnalysisId(root, "an1");
  rnamladdObjectDatabaseId(root, "db1");
  rnamladdRnamlChild(root, molecule());
  rnamladdRnamlChild(root, moleculeClass());

  // The interactions element holds a structure annotation with one base pair, so interactions
  // appear as a child of the root.
  rnamlInteractions* interactions = rnamlnewInteractions();
  rnamlStrAnnotation* str = rnamlnewStrAnnotation();
  rnamladdStrAnnotationChild(str, basePair(2, 3));
  rnamladdInteractionsStrAnnotation(interactions, str);
  rnamladdRnamlChild(root, interactions);

  // The reference ref1 receives one child of each kind a reference can hold: author, title,
  // journal, date, pubmed id, book title, editor, volume, issue, pages and path.
  rnamlReference* ref = reference("ref1");
  rnamlsetObjectComment(ref, "the structure's paper");
  rnamlAuthor* author = rnamlnewAuthor();
  rnamlsetAuthorPerson(author, person("Ada", "Lovelace", "Analytical Engines Ltd"));
  rnamladdReferenceChild(ref, author);
  rnamladdReferenceChild(ref, textRecord(rnamlnewTitle(), rnamlsetTitleValue, "A tRNA at 1.93 A"));
  rnamladdReferenceChild(ref, textRecord(rnamlnewJournal(), rnamlsetJournalValue, "J. Mol. Struct."));
  rnamladdReferenceChild(ref, date(1, 2, 2003));
  rnamladdReferenceChild(ref, textRecord(rnamlnewPubmedId(), rnamlsetPubmedIdValue, "12345"));
  rnamladdReferenceChild(ref, textRecord(rnamlnewBookTitle(), rnamlsetBookTitleValue, "RNA"));
  rnamladdReferenceChild(ref, textRecord(rnamlnewEditor(), rnamlsetEditorValue, "B. Editor"));
  rnamlVolume* volume = rnamlnewVolume();
  rnamlsetVolumeValue(volume, 12);
  rnamladdReferenceChild(ref, volume);
  rnamlIssue* issue = rnamlnewIssue();
  rnamlsetIssueValue(issue, 3);
  rnamladdReferenceChild(ref, issue);
  rnamlPages* pages = rnamlnewPages();
  rnamlsetPagesStartPage(pages, 12);
  rnamlsetPagesEndPage(pages, 19);
  rnamladdReferenceChild(ref, pages);
  // This path holds a URL child; the database entry's path below holds a file child, so both kinds
  // of path child are present.
  rnamlPath* path = rnamlnewPath();
  rnamlsetPathChild(path, textRecord(rnamlnewUrl(), rnamlsetUrlValue, "http://example.org/1ehz"));
  rnamladdReferenceChild(ref, path);
  rnamladdRnamlChild(root, ref);

  // The database entry db1 is the ID that the root's database ids name.
  rnamlDataBaseEntry* entry = rnamlnewDataBaseEntry();
  rnamlsetDataBaseEntryId(entry, "db1");
  rnamlsetDataBaseEntryDataBase(entry, "PDB");
  rnamlsetDataBaseEntryEntry(entry, "1EHZ");
  path = rnamlnewPath();
  rnamlsetPathChild(path, textRecord(rnamlnewFile(), rnamlsetFileValue, "1ehz.pdb"));
  rnamlsetDataBaseEntryPath(entry, path);
  rnamladdRnamlChild(root, entry);

  // The analysis an1 holds a program with name, version and its own reference ref2, a year-only
  // date, an author and a reference ref3.
  rnamlAnalysis* analysis = rnamlnewAnalysis();
  rnamlsetAnalysisId(analysis, "an1");
  rnamlProgram* program = rnamlnewProgram();
  rnamladdProgramChild(program, textRecord(rnamlnewProgName(), rnamlsetProgNameValue, "Pairscribe"));
  rnamladdProgramChild(program, textRecord(rnamlnewProgVersion(), rnamlsetProgVersionValue, "1.5"));
  rnamladdProgramChild(program, reference("ref2"));
  rnamladdAnalysisChild(analysis, program);
  rnamladdAnalysisChild(analysis, date(0, 0, 2004));
  author = rnamlnewAuthor();
  rnamlsetAuthorPerson(author, person("Alan", "Turing", "Bletchley"));
  rnamladdAnalysisChild(analysis, author);
  rnamladdAnalysisChild(analysis, reference("ref3"));
  rnamladdRnamlChild(root, analysis);

  // The revision mixes free text and a date among its children: one text, a month-and-year date,
  // then a second text.
  rnamlRevision* revision = rnamlnewRevision();
  rnamlPcData* text = rnamlnewPcData();
  rnamlsetPcDataValue(text, "first revision");
  rnamladdRevisionChild(revision, text);
  rnamladdRevisionChild(revision, date(0, 6, 2005));
  rnamladdRevisionChild(revision, textRecord(rnamlnewPcData(), rnamlsetPcDataValue, "second"));
  rnamladdRnamlChild(root, revision);
  return root;
}

}  // namespace rnaml_test
