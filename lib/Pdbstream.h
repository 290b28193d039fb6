// What the PDB reader and writer share: the record length, the two naming conventions with
// their naming tables, the parsing and printing of type names under a convention, and the
// trimming of fields; the PDB reader, iPdbstream, with izfPdbstream over a plain or
// gzip-compressed file; and the PDB writer, oPdbstream.
#ifndef RIBOZEN_PDBSTREAM_H
#define RIBOZEN_PDBSTREAM_H

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

#include "PdbFileHeader.h"
#include "ResId.h"
#include "zstream.h"

namespace ribozen
{
  class Atom;
  class AtomSet;
  class AtomType;
  class Residue;
  class ResidueType;
  class PdbAtomTypeRepresentationTable;
  class AmberAtomTypeRepresentationTable;
  class PdbResidueTypeRepresentationTable;
  class AmberResidueTypeRepresentationTable;
  template <typename T> class TypeRepresentationTables;

  class Pdbstream
  {
  public:
    static const unsigned int LINELENGTH = 80;
    static const unsigned int PDB = 0;
    static const unsigned int AMBER = 1;

    // Made by the first init and kept for the whole run; null before.
    static const PdbAtomTypeRepresentationTable *pdbAtomTypeParseTable;
    static const AmberAtomTypeRepresentationTable *amberAtomTypeParseTable;
    static const PdbResidueTypeRepresentationTable *pdbResidueTypeParseTable;
    static const AmberResidueTypeRepresentationTable *amberResidueTypeParseTable;

    static void init ();

    // Names are looked up exactly as given (no trimming, no change of case); the
    // convention is PDB or AMBER, anything else raises IntLibException.
    static const ResidueType* parseResidueType (const char *name, unsigned int convention);
    static const char* stringifyResidueType (const ResidueType *type, unsigned int convention);
    static const AtomType* parseAtomType (const char *name, unsigned int convention);
    static const char* stringifyAtomType (const AtomType *type, unsigned int convention);

    // Drops leading and trailing blanks, tabs, line feeds, carriage returns and form feeds;
    // other white space (a vertical tab) stays.
    static std::string trim (const std::string &str);
  };

  // Reads a PDB text line by line, with one line of pushback and, for the atom records,
  // one atom of look-ahead: a residue is complete when the next atom belongs to another
  // residue, an end-of-model record was passed or the input ended. The header records at
  // the top are read into the header before the first atom.
  class iPdbstream : public std::istream
  {
    PdbFileHeader header;
    bool header_read;
    std::string cached_line;
    bool use_cached_line;
    // Bytes taken from the input after the carriage return that ended a line, from
    // pendingPos on: the start of the next lines.
    std::string pending;
    std::size_t pendingPos;
    // Lines taken from the input since construction or the last open.
    unsigned long long lineNb;
    // Residue type and identifier of the record of the look-ahead atom; the atom itself,
    // null when none is held, else the one atom that the stream owns and fills again for
    // every record.
    const ResidueType *rtype;
    ResId rid;
    Atom *ratom;
    std::unique_ptr<Atom> lookahead;
    int modelNb;
    bool eomFlag;
    unsigned int pdbType;
    // Indicator of the last atom record not rejected for its alternate location, in the
    // residue of columns 22-27 altlocResidue; blank again at MODEL, ENDMDL and END records.
    char altloc;
    char altlocResidue[6];
    const TypeRepresentationTables<AtomType> *atomTypeParseTable;
    const TypeRepresentationTables<ResidueType> *residueTypeParseTable;
    // The line of the atom record being read, brought to the record length.
    std::string record;

    // Types of names met in recent records, by the name's columns as they stand: most
    // records repeat the names of the ones before, and a naming table compares strings.
    // Direct-mapped, so bounded; forgotten when the naming convention changes.
    template <typename T>
    struct NameMemo
    {
      static const unsigned int SLOTS = 256;
      struct Slot
      {
        std::uint32_t columns;
        const T *type;
      };
      Slot slots[SLOTS];

      NameMemo () { clear (); }
      void clear ()
      {
        for (Slot &slot : slots)
          slot = Slot { 0, nullptr };
      }
    };
    NameMemo<AtomType> atomNames;
    NameMemo<ResidueType> residueNames;

    template <typename T>
    const T* _parse_name (NameMemo<T> &memo, const TypeRepresentationTables<T> *table,
                          std::size_t pos, std::size_t len);

    void _init ();

  public:
    // Records are 80 columns: a longer line than this (a file without line ends) is refused
    // rather than held whole in memory.
    static const std::size_t MAX_LINE_LENGTH = 1 << 20;

    // Over the standard input, or over the given buffer; PDB naming tables.
    iPdbstream ();
    iPdbstream (std::streambuf *sb);
    ~iPdbstream () override;

    const PdbFileHeader& getHeader () const { return header; }
    void setHeader (const PdbFileHeader &h) { header = h; }
    int getModelNb () const { return modelNb; }

    // An end-of-model record was passed, or the input ended.
    bool eom () const { return eomFlag || eof (); }

    // Pdbstream::AMBER takes the Amber naming tables, anything else the PDB ones.
    void setPDBType (unsigned int t);

    // Line numbers start again.
    void open ();

    // Ends a reading: empties the header, drops the pushed-back line and the look-ahead
    // atom; the model count and the header-read mark stay.
    virtual void close ();

    // Back to the reading state of a new stream (the header's contents, the naming
    // convention and the buffer's position stay).
    void clear ();

    // The next line, or the pushed-back one. A line feed, a carriage return, or the two in
    // that order end a line, and are not part of it. A last line without a line end reads like
    // any other: the end of input is reported only by the read that finds nothing. A
    // compressed buffer that met a corrupt or truncated file sets the bad bit there. A line
    // longer than MAX_LINE_LENGTH sets the bad bit and throws IntLibException.
    iPdbstream& readLine (std::string &line);

    // The next readLine delivers the last line again (one line of pushback).
    void unreadLine () { use_cached_line = true; }

    // The next residue: the atoms of the following run of atom records of one residue
    // identifier and residue name. At the end of input the residue is left untouched.
    // Throws IntLibException "read failed" when the stream fails.
    iPdbstream& read (Residue &res);
    // The next atom, without its residue; untouched at the end of input.
    iPdbstream& read (Atom &atom);

  private:
    Atom* cacheAtom ();
    void _read_header ();
  };

  iPdbstream& operator>> (iPdbstream &ips, Residue &res);
  iPdbstream& operator>> (iPdbstream &ips, Atom &atom);

  // An iPdbstream over a file of its own, gzip-compressed or plain.
  class izfPdbstream : public iPdbstream
  {
    zstreambuf buf;

  public:
    izfPdbstream ();
    izfPdbstream (const char *name, std::ios_base::openmode mode = std::ios_base::in);
    ~izfPdbstream () override {}

    // Sets the fail bit when the file cannot be opened; std::bad_alloc when memory runs out
    // for its decoder.
    void open (const char *name, std::ios_base::openmode mode = std::ios_base::in);
    // Sets the fail bit when the buffer fails to close.
    void close () override;

    zstreambuf* rdbuf () { return &buf; }
    bool is_open () const { return buf.is_open (); }
  };

  // Writes residues and atoms as fixed-column PDB records under the PDB or the Amber naming
  // convention. The header goes out before the first record of any kind (never under the
  // Amber convention); END is written by close, or by the destructor when atom or TER lines
  // were written since the last close or clear. Over-long fields are reported on gErr and
  // written in full.
  class oPdbstream : public std::ostream
  {
    PdbFileHeader header;
    bool header_written;
    std::unique_ptr<AtomSet> atomset;
    const ResidueType *rtype;
    ResId rid;
    int modelnb;
    int atomCounter;
    unsigned int pdbType;
    const TypeRepresentationTables<AtomType> *atomTypeParseTable;
    const TypeRepresentationTables<ResidueType> *residueTypeParseTable;
    // Atom or TER lines were written since the last close or clear: the file still needs
    // its END line.
    bool end_pending;

    void _init ();

  public:
    // Over the standard output, over the given buffer, or over the buffer of os.
    oPdbstream ();
    oPdbstream (std::streambuf *sb);
    oPdbstream (std::ostream &os);
    ~oPdbstream () override;

    const PdbFileHeader& getHeader () const { return header; }
    void setHeader (const PdbFileHeader &h) { header = h; }
    void setResidueType (const ResidueType *t);
    void setResId (const ResId &id) { rid = id; }

    // The filter of the atoms that write of a residue writes (a clone is kept).
    void setAtomSet (const AtomSet &as);

    // Pdbstream::AMBER takes the Amber tables and drops the header; anything else takes the
    // PDB tables and makes the header pending again.
    void setPDBType (unsigned int type);

    void open () {}

    // Writes the END line (after the header if it is still pending) and empties the header.
    virtual void close ();

    // Back to the writing state of a new stream; the header, the filter and the naming
    // convention stay.
    void clear ();

    // The residue's atoms that the filter accepts, one line each; the residue becomes the
    // current one, for later atom and TER lines.
    oPdbstream& write (const Residue &r);
    // One ATOM or HETATM line of the current residue, without its line end. A coordinate
    // whose text does not fit its 8 columns (outside -999.999 to 9999.999, or not a number),
    // and a line feed or carriage return in the atom name, the residue name, the chain or
    // the insertion code, raise IntLibException before anything is written.
    oPdbstream& write (const Atom &at);
    // A TER line for the current residue (PDB convention only); a line end in its fields
    // raises IntLibException, as for an atom line.
    oPdbstream& ter ();
    oPdbstream& startModel ();
    oPdbstream& endModel ();

    // text laid out over lines of `writable` columns (at most 80) of the record `name`, with
    // continuation numbers from the second line on; each line of text (an empty one too)
    // starts a record line. Widths below 12 leave no room for the text and raise
    // IntLibException.
    oPdbstream& writeRecord (const std::string &name, const std::string &text,
                             std::size_t writable);
    // text as a REMARK paragraph numbered k, after an empty first line.
    oPdbstream& writeRemark (const std::string &text, int k);

    operator std::ostream* () { return this; }

    using std::ostream::operator<<;
    oPdbstream& operator<< (char c) { out () << c; return *this; }
    oPdbstream& operator<< (const char *s) { out () << s; return *this; }
    oPdbstream& operator<< (const std::string &s) { out () << s; return *this; }
    oPdbstream& operator<< (int v) { out () << v; return *this; }
    oPdbstream& operator<< (unsigned int v) { out () << v; return *this; }
    oPdbstream& operator<< (long v) { out () << v; return *this; }
    oPdbstream& operator<< (unsigned long v) { out () << v; return *this; }
    oPdbstream& operator<< (long long v) { out () << v; return *this; }
    oPdbstream& operator<< (unsigned long long v) { out () << v; return *this; }
    oPdbstream& operator<< (float v) { out () << v; return *this; }
    oPdbstream& operator<< (double v) { out () << v; return *this; }
    oPdbstream& operator<< (std::ostream& (*f) (std::ostream&)) { out () << f; return *this; }
    oPdbstream& operator<< (std::ios& (*f) (std::ios&)) { out () << f; return *this; }
    oPdbstream& operator<< (std::ios_base& (*f) (std::ios_base&)) { out () << f; return *this; }

  private:
    std::ostream& out () { return *this; }
    void _write_header ();
    void end ();
    void pad (int i);
    // Lays text out over lines of `width` text columns after a prefix: a REMARK prefix as
    // given, or a record name followed by the continuation columns.
    void fillLines (const std::string &text, std::size_t width, const std::string &prefix,
                    bool continued);
    void serial (const char *record);
    // Raises IntLibException when the atom name (if any), the residue name rname or the
    // current residue's chain or insertion code holds a line end.
    void refuseLineEnds (const std::string *aname, const std::string &rname) const;
  };

  oPdbstream& operator<< (oPdbstream &ops, const Residue &r);
  oPdbstream& operator<< (oPdbstream &ops, const Atom &at);
}

#endif
