// Generated from the reference tables of residue topologies: the obligatory atom types of the
// 28 standard residue types and the atoms and covalent bonds of the sugars and bases of the
// eight standard nucleotides. The entries are the addresses of the static type pointers, so the
// tables are constant and need no type to exist before they are read.
#include "ResidueTopologyTable.h"

#include <iterator>

#include "AtomType.h"
#include "ResidueType.h"

namespace ribozen
{
  namespace topology
  {
    namespace
    {
      // DAOblSet, 25 entries: first come the 21 types that every nucleotide set here shares in the
      // same order (aC1p through aO2P, then aC2, aC4, aC5, aC6, aN1, aN3, then aPSX, aPSY, aPSZ,
      // aPSO), then aC8, aN6, aN7, aN9. getOblSet copies the entries into an AtomTypeSet ordered
      // by less_created, so order within the array does not matter and a repeated entry would
      // collapse into one.
      const AtomRef DAOblSet[] = {
        &AtomType::aC1p, &AtomType::aC2p, &AtomType::aC3p, &AtomType::aC4p, &AtomType::aC5p, &AtomType::aO3p,
        &AtomType::aO4p, &AtomType::aO5p, &AtomType::aP, &AtomType::aO1P, &AtomType::aO2P, &AtomType::aC2,
        &AtomType::aC4, &AtomType::aC5, &AtomType::aC6, &AtomType::aN1, &AtomType::aN3, &AtomType::aPSX,
        &AtomType::aPSY, &AtomType::aPSZ, &AtomType::aPSO, &AtomType::aC8, &AtomType::aN6, &AtomType::aN7,
        &AtomType::aN9,
      };
      // RAOblSet is DAOblSet with aO2p added after the shared prefix, 26 entries; the A, C and G
      // pairs all differ in just this way between the R and D sets.
      const AtomRef RAOblSet[] = {
        &AtomType::aC1p, &AtomType::aC2p, &AtomType::aC3p, &AtomType::aC4p, &AtomType::aC5p, &AtomType::aO3p,
        &AtomType::aO4p, &AtomType::aO5p, &AtomType::aP, &AtomType::aO1P, &AtomType::aO2P, &AtomType::aC2,
        &AtomType::aC4, &AtomType::aC5, &AtomType::aC6, &AtomType::aN1, &AtomType::aN3, &AtomType::aPSX,
        &AtomType::aPSY, &AtomType::aPSZ, &AtomType::aPSO, &AtomType::aO2p, &AtomType::aC8, &AtomType::aN6,
        &AtomType::aN7, &AtomType::aN9,
      };
      // DCOblSet, 23 entries: the prefix plus aN4 and aO2, the shortest nucleotide set.
      const AtomRef DCOblSet[] = {
        &AtomType::aC1p, &AtomType::aC2p, &AtomType::aC3p, &AtomType::aC4p, &AtomType::aC5p, &AtomType::aO3p,
        &AtomType::aO4p, &AtomType::aO5p, &AtomType::aP, &AtomType::aO1P, &AtomType::aO2P, &AtomType::aC2,
        &AtomType::aC4, &AtomType::aC5, &AtomType::aC6, &AtomType::aN1, &AtomType::aN3, &AtomType::aPSX,
        &AtomType::aPSY, &AtomType::aPSZ, &AtomType::aPSO, &AtomType::aN4, &AtomType::aO2,
      };
      // RCOblSet, 24 entries: DCOblSet plus aO2p.
      const AtomRef RCOblSet[] = {
        &AtomType::aC1p, &AtomType::aC2p, &AtomType::aC3p, &AtomType::aC4p, &AtomType::aC5p, &AtomType::aO3p,
        &AtomType::aO4p, &AtomType::aO5p, &AtomType::aP, &AtomType::aO1P, &AtomType::aO2P, &AtomType::aC2,
        &AtomType::aC4, &AtomType::aC5, &AtomType::aC6, &AtomType::aN1, &AtomType::aN3, &AtomType::aPSX,
        &AtomType::aPSY, &AtomType::aPSZ, &AtomType::aPSO, &AtomType::aO2p, &AtomType::aN4, &AtomType::aO2,
      };
      // DGOblSet, 26 entries: the prefix plus aC8, aN2, aN7, aN9, aO6, so it shares aC8, aN7 and
      // aN9 with the A sets but has aN2 and aO6 where they have aN6.
      const AtomRef DGOblSet[] = {
        &AtomType::aC1p, &AtomType::aC2p, &AtomType::aC3p, &AtomType::aC4p, &AtomType::aC5p, &AtomType::aO3p,
        &AtomType::aO4p, &AtomType::aO5p, &AtomType::aP, &AtomType::aO1P, &AtomType::aO2P, &AtomType::aC2,
        &AtomType::aC4, &AtomType::aC5, &AtomType::aC6, &AtomType::aN1, &AtomType::aN3, &AtomType::aPSX,
        &AtomType::aPSY, &AtomType::aPSZ, &AtomType::aPSO, &AtomType::aC8, &AtomType::aN2, &AtomType::aN7,
        &AtomType::aN9, &AtomType::aO6,
      };
      // RGOblSet, 27 entries, the largest obligatory set in the table.
      const AtomRef RGOblSet[] = {
        &AtomType::aC1p, &AtomType::aC2p, &AtomType::aC3p, &AtomType::aC4p, &AtomType::aC5p, &AtomType::aO3p,
        &AtomType::aO4p, &AtomType::aO5p, &AtomType::aP, &AtomType::aO1P, &AtomType::aO2P, &AtomType::aC2,
        &AtomType::aC4, &AtomType::aC5, &AtomType::aC6, &AtomType::aN1, &AtomType::aN3, &AtomType::aPSX,
        &AtomType::aPSY, &AtomType::aPSZ, &AtomType::aPSO, &AtomType::aO2p, &AtomType::aC8, &AtomType::aN2,
        &AtomType::aN7, &AtomType::aN9, &AtomType::aO6,
      };
      // DTOblSet, 24 entries: the prefix plus aC5M, aO2, aO4. T appears only in a D set and U only
      // in an R set, so an rRT or rDU type, if one exists, matches nothing and getOblSet returns
      // an empty set for it.
      const AtomRef DTOblSet[] = {
        &AtomType::aC1p, &AtomType::aC2p, &AtomType::aC3p, &AtomType::aC4p, &AtomType::aC5p, &AtomType::aO3p,
        &AtomType::aO4p, &AtomType::aO5p, &AtomType::aP, &AtomType::aO1P, &AtomType::aO2P, &AtomType::aC2,
        &AtomType::aC4, &AtomType::aC5, &AtomType::aC6, &AtomType::aN1, &AtomType::aN3, &AtomType::aPSX,
        &AtomType::aPSY, &AtomType::aPSZ, &AtomType::aPSO, &AtomType::aC5M, &AtomType::aO2, &AtomType::aO4,
      };
      // RUOblSet has the same 24-entry length as DTOblSet, with aO2p where DTOblSet has aC5M.
      const AtomRef RUOblSet[] = {
        &AtomType::aC1p, &AtomType::aC2p, &AtomType::aC3p, &AtomType::aC4p, &AtomType::aC5p, &AtomType::aO3p,
        &AtomType::aO4p, &AtomType::aO5p, &AtomType::aP, &AtomType::aO1P, &AtomType::aO2P, &AtomType::aC2,
        &AtomType::aC4, &AtomType::aC5, &AtomType::aC6, &AtomType::aN1, &AtomType::aN3, &AtomType::aPSX,
        &AtomType::aPSY, &AtomType::aPSZ, &AtomType::aPSO, &AtomType::aO2p, &AtomType::aO2, &AtomType::aO4,
      };
      // Every amino-acid set starts with aN, aC, aO, aCA, and all but GLYOblSet then add aCB; ALA
      // is exactly those five. No amino-acid type has a bondGraphs entry, so ResidueTopology::get
      // returns null for all of them.
      const AtomRef ALAOblSet[] = {
        &AtomType::aN, &AtomType::aC, &AtomType::aO, &AtomType::aCA, &AtomType::aCB,
      };
      // 11 entries, the only set with aNH1 and aNH2.
      const AtomRef ARGOblSet[] = {
        &AtomType::aN, &AtomType::aC, &AtomType::aO, &AtomType::aCA, &AtomType::aCB, &AtomType::aCG,
        &AtomType::aCD, &AtomType::aNE, &AtomType::aCZ, &AtomType::aNH1, &AtomType::aNH2,
      };
      // ASNOblSet and ASPOblSet have 8 entries each and differ only in the last one, aND2 against
      // aOD2.
      const AtomRef ASNOblSet[] = {
        &AtomType::aN, &AtomType::aC, &AtomType::aO, &AtomType::aCA, &AtomType::aCB, &AtomType::aCG,
        &AtomType::aOD1, &AtomType::aND2,
      };
      const AtomRef ASPOblSet[] = {
        &AtomType::aN, &AtomType::aC, &AtomType::aO, &AtomType::aCA, &AtomType::aCB, &AtomType::aCG,
        &AtomType::aOD1, &AtomType::aOD2,
      };
      // 6 entries; aSG is its only side-chain type after aCB.
      const AtomRef CYSOblSet[] = {
        &AtomType::aN, &AtomType::aC, &AtomType::aO, &AtomType::aCA, &AtomType::aCB, &AtomType::aSG,
      };
      // GLNOblSet and GLUOblSet have 9 entries each and differ only in the last one, aNE2 against
      // aOE2.
      const AtomRef GLNOblSet[] = {
        &AtomType::aN, &AtomType::aC, &AtomType::aO, &AtomType::aCA, &AtomType::aCB, &AtomType::aCG,
        &AtomType::aCD, &AtomType::aOE1, &AtomType::aNE2,
      };
      const AtomRef GLUOblSet[] = {
        &AtomType::aN, &AtomType::aC, &AtomType::aO, &AtomType::aCA, &AtomType::aCB, &AtomType::aCG,
        &AtomType::aCD, &AtomType::aOE1, &AtomType::aOE2,
      };
      // The smallest set, 4 entries, and the only one without aCB.
      const AtomRef GLYOblSet[] = {
        &AtomType::aN, &AtomType::aC, &AtomType::aO, &AtomType::aCA,
      };
      // 10 entries, aND1, aCD2, aCE1 and aNE2 after aCG.
      const AtomRef HISOblSet[] = {
        &AtomType::aN, &AtomType::aC, &AtomType::aO, &AtomType::aCA, &AtomType::aCB, &AtomType::aCG,
        &AtomType::aND1, &AtomType::aCD2, &AtomType::aCE1, &AtomType::aNE2,
      };
      // ILEOblSet is VALOblSet plus aCD1, 8 entries; LEUOblSet also has 8 but uses aCG, aCD1, aCD2
      // instead of aCG1, aCG2, aCD1.
      const AtomRef ILEOblSet[] = {
        &AtomType::aN, &AtomType::aC, &AtomType::aO, &AtomType::aCA, &AtomType::aCB, &AtomType::aCG1,
        &AtomType::aCG2, &AtomType::aCD1,
      };
      const AtomRef LEUOblSet[] = {
        &AtomType::aN, &AtomType::aC, &AtomType::aO, &AtomType::aCA, &AtomType::aCB, &AtomType::aCG,
        &AtomType::aCD1, &AtomType::aCD2,
      };
      // 9 entries; shares aCE with METOblSet, where aCE follows aSD instead of aCD.
      const AtomRef LYSOblSet[] = {
        &AtomType::aN, &AtomType::aC, &AtomType::aO, &AtomType::aCA, &AtomType::aCB, &AtomType::aCG,
        &AtomType::aCD, &AtomType::aCE, &AtomType::aNZ,
      };
      const AtomRef METOblSet[] = {
        &AtomType::aN, &AtomType::aC, &AtomType::aO, &AtomType::aCA, &AtomType::aCB, &AtomType::aCG,
        &AtomType::aSD, &AtomType::aCE,
      };
      // 11 entries; TYROblSet is this set plus a final aOH, 12 entries.
      const AtomRef PHEOblSet[] = {
        &AtomType::aN, &AtomType::aC, &AtomType::aO, &AtomType::aCA, &AtomType::aCB, &AtomType::aCG,
        &AtomType::aCD1, &AtomType::aCD2, &AtomType::aCE1, &AtomType::aCE2, &AtomType::aCZ,
      };
      // 7 entries, ending with aCD.
      const AtomRef PROOblSet[] = {
        &AtomType::aN, &AtomType::aC, &AtomType::aO, &AtomType::aCA, &AtomType::aCB, &AtomType::aCG,
        &AtomType::aCD,
      };
      // 6 entries; THROblSet has 7, with aOG1 in place of aOG and an extra aCG2.
      const AtomRef SEROblSet[] = {
        &AtomType::aN, &AtomType::aC, &AtomType::aO, &AtomType::aCA, &AtomType::aCB, &AtomType::aOG,
      };
      const AtomRef THROblSet[] = {
        &AtomType::aN, &AtomType::aC, &AtomType::aO, &AtomType::aCA, &AtomType::aCB, &AtomType::aOG1,
        &AtomType::aCG2,
      };
      // 14 entries, the largest amino-acid set.
      const AtomRef TRPOblSet[] = {
        &AtomType::aN, &AtomType::aC, &AtomType::aO, &AtomType::aCA, &AtomType::aCB, &AtomType::aCG,
        &AtomType::aCD1, &AtomType::aCD2, &AtomType::aNE1, &AtomType::aCE2, &AtomType::aCE3, &AtomType::aCZ2,
        &AtomType::aCZ3, &AtomType::aCH2,
      };
      const AtomRef TYROblSet[] = {
        &AtomType::aN, &AtomType::aC, &AtomType::aO, &AtomType::aCA, &AtomType::aCB, &AtomType::aCG,
        &AtomType::aCD1, &AtomType::aCD2, &AtomType::aCE1, &AtomType::aCE2, &AtomType::aCZ, &AtomType::aOH,
      };
      // 7 entries; the same as THROblSet with aCG1 in place of aOG1.
      const AtomRef VALOblSet[] = {
        &AtomType::aN, &AtomType::aC, &AtomType::aO, &AtomType::aCA, &AtomType::aCB, &AtomType::aCG1,
        &AtomType::aCG2,
      };
      // 20 sugar vertices shared by all four R entries of bondGraphs. aP, aO1P and aO2P are
      // vertices of the sugar part, while aPSX, aPSY, aPSZ and aPSO, though obligatory, are
      // vertices of no bond graph.
      const AtomRef riboseVertices[] = {
        &AtomType::aC1p, &AtomType::aH1p, &AtomType::aC2p, &AtomType::aH2p, &AtomType::aO2p, &AtomType::aHO2p,
        &AtomType::aC3p, &AtomType::aH3p, &AtomType::aO3p, &AtomType::aHO3p, &AtomType::aC4p, &AtomType::aH4p,
        &AtomType::aC5p, &AtomType::a1H5p, &AtomType::a2H5p, &AtomType::aO5p, &AtomType::aO4p, &AtomType::aO1P,
        &AtomType::aO2P, &AtomType::aP,
      };
      // 20 pairs, each vertex above the end of at least one. aC1p-aC2p, aC2p-aC3p, aC3p-aC4p,
      // aC4p-aO4p and the final aO4p-aC1p close a five-member cycle; aC4p-aC5p-aO5p-aP is a chain
      // off it, with aP also bonded to aO1P and aO2P.
      const BondRef riboseBonds[] = {
        { &AtomType::aC1p, &AtomType::aC2p }, { &AtomType::aC1p, &AtomType::aH1p }, { &AtomType::aC2p, &AtomType::aC3p },
        { &AtomType::aC2p, &AtomType::aH2p }, { &AtomType::aC2p, &AtomType::aO2p }, { &AtomType::aO2p, &AtomType::aHO2p },
        { &AtomType::aC3p, &AtomType::aC4p }, { &AtomType::aC3p, &AtomType::aH3p }, { &AtomType::aC3p, &AtomType::aO3p },
        { &AtomType::aO3p, &AtomType::aHO3p }, { &AtomType::aC4p, &AtomType::aO4p }, { &AtomType::aC4p, &AtomType::aH4p },
        { &AtomType::aC4p, &AtomType::aC5p }, { &AtomType::aC5p, &AtomType::aO5p }, { &AtomType::aC5p, &AtomType::a1H5p },
        { &AtomType::aC5p, &AtomType::a2H5p }, { &AtomType::aO5p, &AtomType::aP }, { &AtomType::aP, &AtomType::aO1P },
        { &AtomType::aP, &AtomType::aO2P }, { &AtomType::aO4p, &AtomType::aC1p },
      };
      // 19 vertices: riboseVertices with aH2p, aO2p and aHO2p replaced by a1H2p and a2H2p.
      const AtomRef deoxyriboseVertices[] = {
        &AtomType::aC1p, &AtomType::aH1p, &AtomType::aC2p, &AtomType::a1H2p, &AtomType::a2H2p, &AtomType::aC3p,
        &AtomType::aH3p, &AtomType::aO3p, &AtomType::aHO3p, &AtomType::aC4p, &AtomType::aH4p, &AtomType::aC5p,
        &AtomType::a1H5p, &AtomType::a2H5p, &AtomType::aO5p, &AtomType::aO4p, &AtomType::aO1P, &AtomType::aO2P,
        &AtomType::aP,
      };
      // 19 pairs in the same order as riboseBonds, with aC2p-aH2p, aC2p-aO2p and aO2p-aHO2p
      // replaced by aC2p-a1H2p and aC2p-a2H2p; the cycle and the chain to aP are unchanged.
      const BondRef deoxyriboseBonds[] = {
        { &AtomType::aC1p, &AtomType::aC2p }, { &AtomType::aC1p, &AtomType::aH1p }, { &AtomType::aC2p, &AtomType::aC3p },
        { &AtomType::aC2p, &AtomType::a1H2p }, { &AtomType::aC2p, &AtomType::a2H2p }, { &AtomType::aC3p, &AtomType::aC4p },
        { &AtomType::aC3p, &AtomType::aH3p }, { &AtomType::aC3p, &AtomType::aO3p }, { &AtomType::aO3p, &AtomType::aHO3p },
        { &AtomType::aC4p, &AtomType::aO4p }, { &AtomType::aC4p, &AtomType::aH4p }, { &AtomType::aC4p, &AtomType::aC5p },
        { &AtomType::aC5p, &AtomType::aO5p }, { &AtomType::aC5p, &AtomType::a1H5p }, { &AtomType::aC5p, &AtomType::a2H5p },
        { &AtomType::aO5p, &AtomType::aP }, { &AtomType::aP, &AtomType::aO1P }, { &AtomType::aP, &AtomType::aO2P },
        { &AtomType::aO4p, &AtomType::aC1p },
      };
      // 17 vertices. aN9 has two bonds within this list, to aC4 and aC8; its third comes from
      // adenineGlycosidic to aC1p.
      const AtomRef adenineVertices[] = {
        &AtomType::aN1, &AtomType::aLP1, &AtomType::aC2, &AtomType::aH2, &AtomType::aN3, &AtomType::aLP3,
        &AtomType::aC4, &AtomType::aC5, &AtomType::aC6, &AtomType::aN6, &AtomType::a1H6, &AtomType::a2H6,
        &AtomType::aN7, &AtomType::aLP7, &AtomType::aC8, &AtomType::aH8, &AtomType::aN9,
      };
      // 18 pairs: a six-member cycle aN1-aC2-aN3-aC4-aC5-aC6 and a five-member cycle
      // aC4-aC5-aN7-aC8-aN9 sharing aC4-aC5. The last three are written with the aLP type as head
      // and the ring atom as tail, the reverse of the others, and init keeps that order in each
      // edge's Bond.
      const BondRef adenineBonds[] = {
        { &AtomType::aN1, &AtomType::aC2 }, { &AtomType::aC2, &AtomType::aN3 }, { &AtomType::aC2, &AtomType::aH2 },
        { &AtomType::aN3, &AtomType::aC4 }, { &AtomType::aC4, &AtomType::aC5 }, { &AtomType::aC4, &AtomType::aN9 },
        { &AtomType::aC5, &AtomType::aC6 }, { &AtomType::aC5, &AtomType::aN7 }, { &AtomType::aC6, &AtomType::aN1 },
        { &AtomType::aC6, &AtomType::aN6 }, { &AtomType::aN6, &AtomType::a1H6 }, { &AtomType::aN6, &AtomType::a2H6 },
        { &AtomType::aN7, &AtomType::aC8 }, { &AtomType::aC8, &AtomType::aN9 }, { &AtomType::aC8, &AtomType::aH8 },
        { &AtomType::aLP1, &AtomType::aN1 }, { &AtomType::aLP3, &AtomType::aN3 }, { &AtomType::aLP7, &AtomType::aN7 },
      };
      // 15 vertices; aN1 has only its two cycle bonds here, and the glycosidic pair adds aC1p.
      const AtomRef cytosineVertices[] = {
        &AtomType::aN1, &AtomType::aC2, &AtomType::aO2, &AtomType::a1LP2, &AtomType::a2LP2, &AtomType::aN3,
        &AtomType::aLP3, &AtomType::aC4, &AtomType::aN4, &AtomType::a1H4, &AtomType::a2H4, &AtomType::aC5,
        &AtomType::aH5, &AtomType::aC6, &AtomType::aH6,
      };
      // 15 pairs: the cycle aN1-aC2-aN3-aC4-aC5-aC6, substituents, then three pairs that have an
      // aLP type as head.
      const BondRef cytosineBonds[] = {
        { &AtomType::aN1, &AtomType::aC2 }, { &AtomType::aC2, &AtomType::aN3 }, { &AtomType::aC2, &AtomType::aO2 },
        { &AtomType::aN3, &AtomType::aC4 }, { &AtomType::aC4, &AtomType::aN4 }, { &AtomType::aN4, &AtomType::a1H4 },
        { &AtomType::aN4, &AtomType::a2H4 }, { &AtomType::aC4, &AtomType::aC5 }, { &AtomType::aC5, &AtomType::aH5 },
        { &AtomType::aC5, &AtomType::aC6 }, { &AtomType::aC6, &AtomType::aH6 }, { &AtomType::aC6, &AtomType::aN1 },
        { &AtomType::aLP3, &AtomType::aN3 }, { &AtomType::a1LP2, &AtomType::aO2 }, { &AtomType::a2LP2, &AtomType::aO2 },
      };
      // 19 vertices; aN9 joins the sugar as in adenine, and aH1 on aN1 takes the place of
      // adenine's aLP1.
      const AtomRef guanineVertices[] = {
        &AtomType::aN1, &AtomType::aH1, &AtomType::aC2, &AtomType::aN2, &AtomType::a1H2, &AtomType::a2H2,
        &AtomType::aN3, &AtomType::aLP3, &AtomType::aC4, &AtomType::aC5, &AtomType::aC6, &AtomType::aO6,
        &AtomType::a1LP6, &AtomType::a2LP6, &AtomType::aN7, &AtomType::aLP7, &AtomType::aC8, &AtomType::aH8,
        &AtomType::aN9,
      };
      // 20 pairs with the same two cycles as adenineBonds; the last four have an aLP type as head.
      const BondRef guanineBonds[] = {
        { &AtomType::aN1, &AtomType::aC2 }, { &AtomType::aN1, &AtomType::aH1 }, { &AtomType::aC2, &AtomType::aN3 },
        { &AtomType::aC2, &AtomType::aN2 }, { &AtomType::aN2, &AtomType::a1H2 }, { &AtomType::aN2, &AtomType::a2H2 },
        { &AtomType::aN3, &AtomType::aC4 }, { &AtomType::aC4, &AtomType::aC5 }, { &AtomType::aC4, &AtomType::aN9 },
        { &AtomType::aC5, &AtomType::aC6 }, { &AtomType::aC5, &AtomType::aN7 }, { &AtomType::aC6, &AtomType::aN1 },
        { &AtomType::aC6, &AtomType::aO6 }, { &AtomType::aN7, &AtomType::aC8 }, { &AtomType::aC8, &AtomType::aN9 },
        { &AtomType::aC8, &AtomType::aH8 }, { &AtomType::aLP3, &AtomType::aN3 }, { &AtomType::a1LP6, &AtomType::aO6 },
        { &AtomType::a2LP6, &AtomType::aO6 }, { &AtomType::aLP7, &AtomType::aN7 },
      };
      // 15 vertices, as many as cytosineVertices: aH3 on aN3, and aO4 with a1LP4 and a2LP4, where
      // cytosine has aLP3 and aN4 with a1H4 and a2H4.
      const AtomRef uracilVertices[] = {
        &AtomType::aN1, &AtomType::aC2, &AtomType::aO2, &AtomType::a1LP2, &AtomType::a2LP2, &AtomType::aN3,
        &AtomType::aH3, &AtomType::aC4, &AtomType::aO4, &AtomType::a1LP4, &AtomType::a2LP4, &AtomType::aC5,
        &AtomType::aH5, &AtomType::aC6, &AtomType::aH6,
      };
      // 15 pairs, the last four from an aLP type to aO2 or aO4.
      const BondRef uracilBonds[] = {
        { &AtomType::aN1, &AtomType::aC2 }, { &AtomType::aC2, &AtomType::aN3 }, { &AtomType::aC2, &AtomType::aO2 },
        { &AtomType::aN3, &AtomType::aC4 }, { &AtomType::aN3, &AtomType::aH3 }, { &AtomType::aC4, &AtomType::aC5 },
        { &AtomType::aC4, &AtomType::aO4 }, { &AtomType::aC5, &AtomType::aC6 }, { &AtomType::aC5, &AtomType::aH5 },
        { &AtomType::aC6, &AtomType::aN1 }, { &AtomType::aC6, &AtomType::aH6 }, { &AtomType::a1LP2, &AtomType::aO2 },
        { &AtomType::a2LP2, &AtomType::aO2 }, { &AtomType::a1LP4, &AtomType::aO4 }, { &AtomType::a2LP4, &AtomType::aO4 },
      };
      // 18 vertices: uracilVertices without aH5, plus aC5M and its three hydrogens (15 - 1 + 4).
      const AtomRef thymineVertices[] = {
        &AtomType::aN1, &AtomType::aC2, &AtomType::aO2, &AtomType::a1LP2, &AtomType::a2LP2, &AtomType::aN3,
        &AtomType::aH3, &AtomType::aC4, &AtomType::aO4, &AtomType::a1LP4, &AtomType::a2LP4, &AtomType::aC5,
        &AtomType::aC5M, &AtomType::a1H5M, &AtomType::a2H5M, &AtomType::a3H5M, &AtomType::aC6, &AtomType::aH6,
      };
      // 18 pairs: uracilBonds without aC5-aH5, plus aC5-aC5M and the three aC5M hydrogen pairs (15
      // - 1 + 4).
      const BondRef thymineBonds[] = {
        { &AtomType::aN1, &AtomType::aC2 }, { &AtomType::aC2, &AtomType::aN3 }, { &AtomType::aC2, &AtomType::aO2 },
        { &AtomType::aN3, &AtomType::aC4 }, { &AtomType::aN3, &AtomType::aH3 }, { &AtomType::aC4, &AtomType::aC5 },
        { &AtomType::aC4, &AtomType::aO4 }, { &AtomType::aC5, &AtomType::aC6 }, { &AtomType::aC5, &AtomType::aC5M },
        { &AtomType::aC5M, &AtomType::a1H5M }, { &AtomType::aC5M, &AtomType::a2H5M }, { &AtomType::aC5M, &AtomType::a3H5M },
        { &AtomType::aC6, &AtomType::aN1 }, { &AtomType::aC6, &AtomType::aH6 }, { &AtomType::a1LP2, &AtomType::aO2 },
        { &AtomType::a2LP2, &AtomType::aO2 }, { &AtomType::a1LP4, &AtomType::aO4 }, { &AtomType::a2LP4, &AtomType::aO4 },
      };
      // Each glycosidic pair has the base atom as head and aC1p as tail: aN9 for adenine and
      // guanine, aN1 for the other three. It is the only edge that joins a sugar vertex to a base
      // vertex.
      const BondRef adenineGlycosidic = { &AtomType::aN9, &AtomType::aC1p };
      // Same pair as adenineGlycosidic but a separate object; each bondGraphs entry points at its
      // own base's pair.
      const BondRef guanineGlycosidic = { &AtomType::aN9, &AtomType::aC1p };
      const BondRef cytosineGlycosidic = { &AtomType::aN1, &AtomType::aC1p };
      const BondRef uracilGlycosidic = { &AtomType::aN1, &AtomType::aC1p };
      const BondRef thymineGlycosidic = { &AtomType::aN1, &AtomType::aC1p };

// Expands one array into two initialisers, the array itself (decaying to a pointer to its first
// element) and std::size of it, which fill a pointer field and the count after it. It works only
// on real arrays, whose bound std::size can see. A macro ignores the unnamed namespace, so it is
// usable below and removed by the #undef.
#define RIBOZEN_LIST(a) a, std::size (a)
    }

    // Matched in this order.
    const Obligatory obligatory[] = {
      { &ResidueType::rDA, RIBOZEN_LIST (DAOblSet) },
      { &ResidueType::rRA, RIBOZEN_LIST (RAOblSet) },
      { &ResidueType::rDC, RIBOZEN_LIST (DCOblSet) },
      { &ResidueType::rRC, RIBOZEN_LIST (RCOblSet) },
      { &ResidueType::rDG, RIBOZEN_LIST (DGOblSet) },
      { &ResidueType::rRG, RIBOZEN_LIST (RGOblSet) },
      { &ResidueType::rDT, RIBOZEN_LIST (DTOblSet) },
      { &ResidueType::rRU, RIBOZEN_LIST (RUOblSet) },
      { &ResidueType::rALA, RIBOZEN_LIST (ALAOblSet) },
      { &ResidueType::rARG, RIBOZEN_LIST (ARGOblSet) },
      { &ResidueType::rASN, RIBOZEN_LIST (ASNOblSet) },
      { &ResidueType::rASP, RIBOZEN_LIST (ASPOblSet) },
      { &ResidueType::rCYS, RIBOZEN_LIST (CYSOblSet) },
      { &ResidueType::rGLN, RIBOZEN_LIST (GLNOblSet) },
      { &ResidueType::rGLU, RIBOZEN_LIST (GLUOblSet) },
      { &ResidueType::rGLY, RIBOZEN_LIST (GLYOblSet) },
      { &ResidueType::rHIS, RIBOZEN_LIST (HISOblSet) },
      { &ResidueType::rILE, RIBOZEN_LIST (ILEOblSet) },
      { &ResidueType::rLEU, RIBOZEN_LIST (LEUOblSet) },
      { &ResidueType::rLYS, RIBOZEN_LIST (LYSOblSet) },
      { &ResidueType::rMET, RIBOZEN_LIST (METOblSet) },
      { &ResidueType::rPHE, RIBOZEN_LIST (PHEOblSet) },
      { &ResidueType::rPRO, RIBOZEN_LIST (PROOblSet) },
      { &ResidueType::rSER, RIBOZEN_LIST (SEROblSet) },
      { &ResidueType::rTHR, RIBOZEN_LIST (THROblSet) },
      { &ResidueType::rTRP, RIBOZEN_LIST (TRPOblSet) },
      { &ResidueType::rTYR, RIBOZEN_LIST (TYROblSet) },
      { &ResidueType::rVAL, RIBOZEN_LIST (VALOblSet) },
    };
    // 28, read by getOblSet as its loop bound and to size its parallel cache. The extern
    // declaration in the included header gives these namespace-scope const objects external
    // linkage; a const defined alone at namespace scope would be internal to this file.
    const unsigned int obligatoryCount = std::size (obligatory);

    // Four R entries on ribose, then four D entries on deoxyribose, with fields in the struct's
    // order. The adenine, cytosine and guanine tables serve both an R and a D entry; uracil only
    // rRU, thymine only rDT. Sizes: rRA has 20 + 17 = 37 vertices and 20 + 1 + 18 = 39 edges; rDT
    // has 19 + 18 = 37 vertices and 19 + 1 + 18 = 38 edges.
    const BondGraph bondGraphs[] = {
      { &ResidueType::rRA, RIBOZEN_LIST (riboseVertices), RIBOZEN_LIST (riboseBonds), &adenineGlycosidic,
        RIBOZEN_LIST (adenineVertices), RIBOZEN_LIST (adenineBonds) },
      { &ResidueType::rRC, RIBOZEN_LIST (riboseVertices), RIBOZEN_LIST (riboseBonds), &cytosineGlycosidic,
        RIBOZEN_LIST (cytosineVertices), RIBOZEN_LIST (cytosineBonds) },
      { &ResidueType::rRG, RIBOZEN_LIST (riboseVertices), RIBOZEN_LIST (riboseBonds), &guanineGlycosidic,
        RIBOZEN_LIST (guanineVertices), RIBOZEN_LIST (guanineBonds) },
      { &ResidueType::rRU, RIBOZEN_LIST (riboseVertices), RIBOZEN_LIST (riboseBonds), &uracilGlycosidic,
        RIBOZEN_LIST (uracilVertices), RIBOZEN_LIST (uracilBonds) },
      { &ResidueType::rDA, RIBOZEN_LIST (deoxyriboseVertices), RIBOZEN_LIST (deoxyriboseBonds), &adenineGlycosidic,
        RIBOZEN_LIST (adenineVertices), RIBOZEN_LIST (adenineBonds) },
      { &ResidueType::rDC, RIBOZEN_LIST (deoxyriboseVertices), RIBOZEN_LIST (deoxyriboseBonds), &cytosineGlycosidic,
        RIBOZEN_LIST (cytosineVertices), RIBOZEN_LIST (cytosineBonds) },
      { &ResidueType::rDG, RIBOZEN_LIST (deoxyriboseVertices), RIBOZEN_LIST (deoxyriboseBonds), &guanineGlycosidic,
        RIBOZEN_LIST (guanineVertices), RIBOZEN_LIST (guanineBonds) },
      { &ResidueType::rDT, RIBOZEN_LIST (deoxyriboseVertices), RIBOZEN_LIST (deoxyriboseBonds), &thymineGlycosidic,
        RIBOZEN_LIST (thymineVertices), RIBOZEN_LIST (thymineBonds) },
    };
    // 8. The header declares bondGraphs with no bound, so other files cannot apply std::size to
    // it; ResidueTopology::init loops to this count instead.
    const unsigned int bondGraphCount = std::size (bondGraphs);
#undef RIBOZEN_LIST
  }
}
