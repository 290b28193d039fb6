// The shared statics of the PDB streams (the naming tables, made on first use, and the
// type-name services over them), the PDB reader and the PDB writer.
#include "Pdbstream.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <locale>
#include <memory>
#include <sstream>
#include <string_view>
#include <type_traits>

#include "Atom.h"
#include "AtomSet.h"
#include "AtomType.h"
#include "Exception.h"
#include "Messagestream.h"
#include "QuotedBytes.h"
#include "Residue.h"
#include "ResidueType.h"
#include "TypeRepresentationTables.h"

namespace ribozen
{
  const unsigned int Pdbstream::LINELENGTH;
  const std::size_t iPdbstream::MAX_LINE_LENGTH;
  const unsigned int Pdbstream::PDB;
  const unsigned int Pdbstream::AMBER;

  const PdbAtomTypeRepresentationTable *Pdbstream::pdbAtomTypeParseTable = nullptr;
  const AmberAtomTypeRepresentationTable *Pdbstream::amberAtomTypeParseTable = nullptr;
  const PdbResidueTypeRepresentationTable *Pdbstream::pdbResidueTypeParseTable = nullptr;
  const AmberResidueTypeRepresentationTable *Pdbstream::amberResidueTypeParseTable = nullptr;

  namespace
  {
    template <typename T>
    const TypeRepresentationTables<T>* table (const TypeRepresentationTables<T> *pdb,
                                              const TypeRepresentationTables<T> *amber,
                                              unsigned int convention, const char *operation,
                                              int line)
    {
      if (convention == Pdbstream::PDB)
        return pdb;
      if (convention == Pdbstream::AMBER)
        return amber;

      raise<IntLibException> ("lib/Pdbstream", line, "Unknown table type ", convention,
                              " in Pdbstream::", operation, ".");
    }

    // A coordinate as the writer writes it (fixed, three decimals) and warnings give it.
    std::string coordinateText (float v)
    {
      char text[64];
      std::snprintf (text, sizeof text, "%.3f", static_cast<double> (v));
      return text;
    }
  }

  void Pdbstream::init ()
  {
    if (pdbAtomTypeParseTable != nullptr)
      return;
    // All four or none: when memory runs out for one, the next use builds them again.
    std::unique_ptr<PdbAtomTypeRepresentationTable> pdbAtoms
      (new PdbAtomTypeRepresentationTable ());
    std::unique_ptr<AmberAtomTypeRepresentationTable> amberAtoms
      (new AmberAtomTypeRepresentationTable ());
    std::unique_ptr<PdbResidueTypeRepresentationTable> pdbResidues
      (new PdbResidueTypeRepresentationTable ());
    std::unique_ptr<AmberResidueTypeRepresentationTable> amberResidues
      (new AmberResidueTypeRepresentationTable ());
    amberAtomTypeParseTable = amberAtoms.release ();
    pdbResidueTypeParseTable = pdbResidues.release ();
    amberResidueTypeParseTable = amberResidues.release ();
    pdbAtomTypeParseTable = pdbAtoms.release ();
  }

  const ResidueType* Pdbstream::parseResidueType (const char *name, unsigned int convention)
  {
    init ();
    return table<ResidueType> (pdbResidueTypeParseTable, amberResidueTypeParseTable,
                               convention, "parseResidueType", __LINE__)->parseType (name);
  }

  const char* Pdbstream::stringifyResidueType (const ResidueType *type, unsigned int convention)
  {
    init ();
    return table<ResidueType> (pdbResidueTypeParseTable, amberResidueTypeParseTable,
                               convention, "stringifyResidueType", __LINE__)->toString (type);
  }

  const AtomType* Pdbstream::parseAtomType (const char *name, unsigned int convention)
  {
    init ();
    return table<AtomType> (pdbAtomTypeParseTable, amberAtomTypeParseTable,
                            convention, "parseAtomType", __LINE__)->parseType (name);
  }

  const char* Pdbstream::stringifyAtomType (const AtomType *type, unsigned int convention)
  {
    init ();
    return table<AtomType> (pdbAtomTypeParseTable, amberAtomTypeParseTable,
                            convention, "stringifyAtomType", __LINE__)->toString (type);
  }

  std::string Pdbstream::trim (const std::string &str)
  {
    static const char blanks[] = " \t\n\r\f";
    std::string::size_type first = str.find_first_not_of (blanks);

    if (first == std::string::npos)
      return std::string ();
    return str.substr (first, str.find_last_not_of (blanks) - first + 1);
  }

  // PDB reader.

  namespace
  {
    // The blanks that Pdbstream::trim drops.
    bool isTrimmed (char c)
    {
      return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
    }

    // A field of the line without its leading and trailing blanks, as Pdbstream::trim gives
    // it, but without copying.
    std::string_view trimmedField (const std::string &line, std::size_t pos, std::size_t len)
    {
      std::size_t first = pos;
      std::size_t last = pos + len;
      while (first < last && isTrimmed (line[first]))
        ++first;
      while (last > first && isTrimmed (line[last - 1]))
        --last;
      return std::string_view (line.data () + first, last - first);
    }

    // The white space that formatted extraction skips (the classic locale's).
    bool isSpace (char c)
    {
      return c == ' ' || (c >= '\t' && c <= '\r');
    }

    // A number at the start of a fixed field by formatted extraction from a stream: leading
    // white space skipped, the longest prefix that forms a number taken, the rest ignored.
    // Returns the end of the number in the field, null when there is none. One stream serves
    // all: a new one per field was slow.
    template <typename N>
    const char* extractField (const char *first, const char *last, N &value)
    {
      static thread_local std::istringstream iss;
      static thread_local const bool classic = (iss.imbue (std::locale::classic ()), true);
      iss.clear ();
      iss.str (std::string (first, last));
      if (! (iss >> value) || ! classic)
        return nullptr;
      return iss.eof () ? last : last - std::max<std::streamsize> (0, iss.rdbuf ()->in_avail ());
    }

    // The common form of a coordinate, digits with at most one decimal point and at most 7
    // digits in all, not followed by an exponent: the digits as an integer below 2^24 and a
    // power of ten up to 10^7 are both exact in single precision, so their quotient is the
    // correctly rounded value, the one any conversion gives. Returns the end of the number,
    // null for any other form.
    const char* decimalField (const char *p, const char *last, bool negative, float &value)
    {
      static const float powers[] = { 1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f };
      std::uint32_t digits = 0;
      int count = 0;
      int decimals = -1;
      for (; p != last; ++p)
        {
          if (*p >= '0' && *p <= '9')
            {
              if (++count > 7)
                return nullptr;
              digits = digits * 10 + std::uint32_t (*p - '0');
              if (decimals >= 0)
                ++decimals;
            }
          else if (*p == '.' && decimals < 0)
            decimals = 0;
          else
            break;
        }
      if (count == 0 || (p != last && (*p == 'e' || *p == 'E')))
        return nullptr;
      const float v = float (digits) / powers[decimals < 0 ? 0 : decimals];
      value = negative ? -v : v;
      return p;
    }

    // Whether a field holds more than blanks from `end`, the end of its number, to `last`.
    // Most numbers fill their field.
    inline bool textAfter (const char *end, const char *last)
    {
      for (; end != last; ++end)
        if (*end != ' ')
          return true;
      return false;
    }

    // The same read straight from the line's characters. The plain forms of fixed columns
    // ([-]digits[.digits][exponent] for a coordinate, [-]digits for a number) are converted
    // in place; what the two could read differently (a plus sign, an exponent mark without
    // digits, values out of range, a coordinate without a digit) goes to the stream, so both
    // always agree. Returns the end of the number in the field, null when there is none.
    template <typename N>
    const char* readField (const std::string &line, std::size_t pos, std::size_t len, N &value)
    {
      const bool real = std::is_floating_point<N>::value;
      const char *first = line.data () + pos;
      const char *last = first + len;
      const char *p = first;
      while (p != last && isSpace (*p))
        ++p;
      const char *q = p != last && *p == '-' ? p + 1 : p;
      if (real ? q == last || !((*q >= '0' && *q <= '9') || *q == '.') : p != last && *p == '+')
        return extractField (first, last, value);
      if constexpr (std::is_floating_point<N>::value)
        {
          if (const char *end = decimalField (q, last, *p == '-', value))
            return end;
        }
      std::from_chars_result r = std::from_chars (p, last, value);
      if (r.ec == std::errc::invalid_argument)
        return nullptr;
      if (r.ec != std::errc ())
        return extractField (first, last, value);
      // An exponent mark right after the mantissa is taken by the stream, which then fails
      // on it; after a whole exponent it ends the number.
      if (real && r.ptr != last && (*r.ptr == 'e' || *r.ptr == 'E')
          && std::find_if (p, r.ptr, [] (char c) { return c == 'e' || c == 'E'; }) == r.ptr)
        return extractField (first, last, value);
      return r.ptr;
    }
  }

  iPdbstream::iPdbstream ()
    : std::istream (std::cin.rdbuf ()), header (true)
  {
    _init ();
  }

  iPdbstream::iPdbstream (std::streambuf *sb)
    : std::istream (sb), header (true)
  {
    _init ();
  }

  void iPdbstream::_init ()
  {
    header_read = false;
    use_cached_line = false;
    pendingPos = 0;
    lineNb = 0;
    rtype = ResidueType::rNull;
    rid = ResId ();
    lookahead.reset (new Atom ());
    ratom = nullptr;
    modelNb = 1;
    eomFlag = false;
    pdbType = Pdbstream::PDB;
    altloc = ' ';
    std::memset (altlocResidue, ' ', sizeof altlocResidue);
    Pdbstream::init ();
    atomTypeParseTable = Pdbstream::pdbAtomTypeParseTable;
    residueTypeParseTable = Pdbstream::pdbResidueTypeParseTable;
  }

  iPdbstream::~iPdbstream () {}

  void iPdbstream::setPDBType (unsigned int t)
  {
    pdbType = t;
    atomNames.clear ();
    residueNames.clear ();
    if (t == Pdbstream::AMBER)
      {
        atomTypeParseTable = Pdbstream::amberAtomTypeParseTable;
        residueTypeParseTable = Pdbstream::amberResidueTypeParseTable;
      }
    else
      {
        atomTypeParseTable = Pdbstream::pdbAtomTypeParseTable;
        residueTypeParseTable = Pdbstream::pdbResidueTypeParseTable;
      }
  }

  void iPdbstream::open ()
  {
    pending.clear ();
    pendingPos = 0;
    lineNb = 0;
  }

  void iPdbstream::close ()
  {
    header.clear (false);
    use_cached_line = false;
    pending.clear ();
    pendingPos = 0;
    eomFlag = true;
    ratom = nullptr;
  }

  void iPdbstream::clear ()
  {
    std::istream::clear ();
    header_read = false;
    use_cached_line = false;
    rtype = ResidueType::rNull;
    rid = ResId ();
    ratom = nullptr;
    modelNb = 1;
    eomFlag = false;
    altloc = ' ';
  }

  iPdbstream& iPdbstream::readLine (std::string &line)
  {
    if (use_cached_line)
      {
        use_cached_line = false;
        line = cached_line;
        return *this;
      }

    // A line ends at a line feed, a carriage return, or the two in that order. Bytes taken
    // from the input past a carriage return that ended a line wait in `pending`. (A chunk
    // of getline takes the line feed that follows it when it is full, so no line feed is
    // left in the input after a carriage return that ends a chunk.)
    cached_line.clear ();
    ++lineNb;
    bool ended = false;
    if (pendingPos < pending.size ())
      {
        const char *first = pending.data () + pendingPos;
        const char *last = pending.data () + pending.size ();
        const char *stop
          = std::find_if (first, last, [] (char c) { return c == '\n' || c == '\r'; });
        cached_line.assign (first, stop);
        ended = stop != last;
        if (ended && *stop == '\r' && stop + 1 != last && stop[1] == '\n')
          ++stop;
        pendingPos = static_cast<std::size_t> (stop - pending.data ()) + (ended ? 1 : 0);
      }

    // In chunks, so that a line without end (a binary file, say) is refused at the cap
    // instead of growing without bound.
    char chunk[4096];
    while (! ended && cached_line.size () <= MAX_LINE_LENGTH)
      {
        getline (chunk, sizeof chunk);
        const std::streamsize count = gcount ();
        // Only a chunk filled without meeting the line feed sets the fail bit alone.
        const bool full = fail () && ! eof () && ! bad ()
          && count == static_cast<std::streamsize> (sizeof chunk - 1);
        if (fail () && ! full)
          {
            // Nothing more: a line whose length is a multiple of the chunk's, or one begun
            // in `pending`, ends at the end of input.
            if (eof () && ! cached_line.empty ())
              std::istream::clear (rdstate () & ~std::ios_base::failbit);
            break;
          }
        if (full)
          std::istream::clear (rdstate () & ~std::ios_base::failbit);
        // The line feed was extracted with the chunk unless it was full or the input ended.
        const bool feed = ! full && ! eof ();
        const char *last = chunk + (feed ? count - 1 : count);
        const char *ret = static_cast<const char*> (
          std::memchr (chunk, '\r', static_cast<std::size_t> (last - chunk)));
        if (ret == nullptr)
          {
            cached_line.append (chunk, static_cast<std::size_t> (last - chunk));
            ended = ! full;
            continue;
          }
        cached_line.append (chunk, static_cast<std::size_t> (ret - chunk));
        ended = true;
        if (ret + 1 != last)
          {
            pending.assign (ret + 1, last);
            if (feed)
              pending += '\n';
            pendingPos = 0;
          }
      }
    if (cached_line.size () > MAX_LINE_LENGTH)
      {
        cached_line.clear ();
        setstate (std::ios_base::badbit);
        raise<IntLibException> ("lib/Pdbstream", __LINE__, "read failed: line ", lineNb,
                                " longer than ", MAX_LINE_LENGTH, " characters");
      }
    if (eof ())
      {
        // zlib ends a corrupt or truncated file like a normal one; only the buffer knows.
        zstreambuf *zbuf = dynamic_cast<zstreambuf*> (std::istream::rdbuf ());
        if (zbuf != nullptr && zbuf->has_error ())
          setstate (std::ios_base::badbit);
        else if (! fail ())
          // A last line without a line end was extracted: the next read reports the end.
          std::istream::clear (rdstate () & ~std::ios_base::eofbit);
      }
    line = cached_line;
    return *this;
  }

  template <typename T>
  const T* iPdbstream::_parse_name (NameMemo<T> &memo, const TypeRepresentationTables<T> *table,
                                    std::size_t pos, std::size_t len)
  {
    std::uint32_t columns = 0;
    for (std::size_t k = 0; k < len; ++k)
      columns = (columns << 8) | static_cast<unsigned char> (record[pos + k]);
    typename NameMemo<T>::Slot &slot
      = memo.slots[((columns * 2654435761u) >> 24) % NameMemo<T>::SLOTS];
    if (slot.type == nullptr || slot.columns != columns)
      {
        const std::string name (trimmedField (record, pos, len));
        slot = typename NameMemo<T>::Slot { columns, table->parseType (name) };
      }
    return slot.type;
  }

  Atom* iPdbstream::cacheAtom ()
  {
    rtype = ResidueType::rNull;
    rid = ResId ();
    ratom = nullptr;

    while (true)
      {
        readLine (record);
        // A line was extracted unless the fail bit is set; then the end of input is normal.
        if (bad () || (fail () && ! eof ()))
          raise<IntLibException> ("lib/Pdbstream", __LINE__, "read failed");
        if (fail ())
          return ratom;

        record.resize (Pdbstream::LINELENGTH, ' ');
        const std::string_view rectype = trimmedField (record, 0, 6);

        // A new model takes its own alternate location.
        if (rectype == "ENDMDL")
          {
            ++modelNb;
            eomFlag = true;
            altloc = ' ';
            continue;
          }
        if (rectype == "END")
          {
            eomFlag = true;
            altloc = ' ';
            continue;
          }
        if (rectype == "MODEL")
          altloc = ' ';
        if (rectype != "ATOM" && rectype != "HETATM")
          continue;

        // The alternate location chosen holds within one residue (chain, number and
        // insertion code; not the name, which alternate locations may change): the first
        // record of another takes its own.
        if (std::memcmp (record.data () + 21, altlocResidue, sizeof altlocResidue) != 0)
          {
            altloc = ' ';
            std::memcpy (altlocResidue, record.data () + 21, sizeof altlocResidue);
          }
        char c = record[16];
        if (altloc != ' ' && c != ' ' && c != altloc)
          {
            gErr (3) << "Warning: ignored ATOM record with second alternate location {"
                     << escaped (record) << "}." << std::endl;
            continue;
          }
        altloc = c;

        float x, y, z;
        int number;
        const char *xEnd, *yEnd, *zEnd;
        if ((xEnd = readField (record, 30, 8, x)) && (yEnd = readField (record, 38, 8, y))
            && (zEnd = readField (record, 46, 8, z)))
          {
            const AtomType *atype = _parse_name (atomNames, atomTypeParseTable, 12, 4);
            rtype = _parse_name (residueNames, residueTypeParseTable, 17, 3);
            if (readField (record, 22, 4, number))
              {
                // A tab shifts the columns after it; text after a number may be a number
                // run into the next field. Either way the values read may not be the ones
                // meant.
                const char *fields = record.data ();
                const bool tab = std::memchr (fields, '\t', record.size ()) != nullptr;
                if (tab || textAfter (xEnd, fields + 38) || textAfter (yEnd, fields + 46)
                    || textAfter (zEnd, fields + 54))
                  gErr (1) << "Warning: " << rectype << " record {" << escaped (record) << "} "
                           << (tab ? "holds a tab" : "has text after a coordinate")
                           << "; its coordinates are read as " << coordinateText (x) << ' '
                           << coordinateText (y) << ' ' << coordinateText (z) << "." << std::endl;
                rid = ResId (record[21], number, record[26]);
                lookahead->set (x, y, z, atype);
                ratom = lookahead.get ();
                return ratom;
              }
          }
        gErr (1) << "Warning: ignored corrupted ATOM record {" << escaped (record) << "}."
                 << std::endl;
      }
  }

  iPdbstream& iPdbstream::read (Residue &res)
  {
    _read_header ();
    if (ratom == nullptr)
      cacheAtom ();
    if (ratom != nullptr)
      {
        const ResId id = rid;
        const ResidueType *type = rtype;

        eomFlag = false;
        res.clear ();
        res.setType (type);
        res.setResId (id);
        do
          {
            res.insert (*ratom);
            cacheAtom ();
          }
        while (! eom () && rid == id && rtype == type);

        if (res.size () > 0)
          {
            // A ribonucleotide without O2' but with C2' is the deoxy form; there is no
            // DNA uracil, so U reads as T.
            const ResidueType *rt = res.getType ();
            if (rt->isNucleicAcid () && ! res.contains (AtomType::aO2p)
                && res.contains (AtomType::aC2p))
              {
                if (rt == ResidueType::rRA)
                  res.setType (ResidueType::rDA);
                else if (rt == ResidueType::rRC)
                  res.setType (ResidueType::rDC);
                else if (rt == ResidueType::rRG)
                  res.setType (ResidueType::rDG);
                else if (rt == ResidueType::rRU)
                  res.setType (ResidueType::rDT);
              }
            res.finalize ();
          }
      }
    gOut (6) << "> Read residue " << res << std::endl;
    return *this;
  }

  iPdbstream& iPdbstream::read (Atom &atom)
  {
    _read_header ();
    if (ratom == nullptr)
      cacheAtom ();
    if (ratom != nullptr)
      {
        eomFlag = false;
        if (&atom != ratom)
          atom.set (*ratom, ratom->getType ());
        cacheAtom ();
      }
    return *this;
  }

  iPdbstream& operator>> (iPdbstream &ips, Residue &res)
  {
    return ips.read (res);
  }

  iPdbstream& operator>> (iPdbstream &ips, Atom &atom)
  {
    return ips.read (atom);
  }

  void iPdbstream::_read_header ()
  {
    if (! header_read)
      {
        header_read = true;
        header.read (*this);
      }
  }

  izfPdbstream::izfPdbstream ()
  {
    std::istream::rdbuf (&buf);
  }

  izfPdbstream::izfPdbstream (const char *name, std::ios_base::openmode mode)
  {
    std::istream::rdbuf (&buf);
    open (name, mode);
  }

  void izfPdbstream::open (const char *name, std::ios_base::openmode mode)
  {
    if (buf.open (name, mode, 1) == nullptr)
      setstate (std::ios_base::failbit);
    iPdbstream::open ();
  }

  void izfPdbstream::close ()
  {
    iPdbstream::close ();
    if (buf.close () == nullptr)
      setstate (std::ios_base::failbit);
  }

  // PDB writer.

  namespace
  {
    // Serials of atom and TER lines run from 1 to 99999 and start again.
    const int maxSerial = 99999;
    // Where a header record's text may break within one of its lines.
    const char *const separators = " \f";
    // Columns of a coordinate, written with three decimals.
    const std::size_t coordinateWidth = 8;

    // The bytes that end a line when the file is read back.
    bool endsLine (char c)
    {
      return c == '\n' || c == '\r';
    }

    bool holdsLineEnd (const std::string &text)
    {
      return std::any_of (text.begin (), text.end (), endsLine);
    }

    // A residue as messages name it, its chain and insertion code escaped.
    std::string shown (const ResId &id)
    {
      std::ostringstream text;
      text << escaped (id);
      return text.str ();
    }
  }

  oPdbstream::oPdbstream ()
    : std::ostream (std::cout.rdbuf ()), header (true)
  {
    _init ();
  }

  oPdbstream::oPdbstream (std::streambuf *sb)
    : std::ostream (sb), header (true)
  {
    _init ();
  }

  oPdbstream::oPdbstream (std::ostream &os)
    : std::ostream (os.rdbuf ()), header (true)
  {
    _init ();
  }

  void oPdbstream::_init ()
  {
    header_written = false;
    atomset = makeAtomSet<AtomSetNot> (makeAtomSet<AtomSetOr> (makeAtomSet<AtomSetLP> (),
                                                               makeAtomSet<AtomSetPSE> ()));
    rtype = ResidueType::rNull;
    rid = ResId ();
    modelnb = 1;
    atomCounter = 1;
    pdbType = Pdbstream::PDB;
    Pdbstream::init ();
    atomTypeParseTable = Pdbstream::pdbAtomTypeParseTable;
    residueTypeParseTable = Pdbstream::pdbResidueTypeParseTable;
    end_pending = false;
  }

  // A destructor cannot report: memory that runs out for the END record (or the header
  // before it) loses that record, not the program. close () says so to a caller who asks.
  oPdbstream::~oPdbstream ()
  {
    if (end_pending)
      try
        {
          close ();
        }
      catch (...)
        {
        }
  }

  void oPdbstream::setResidueType (const ResidueType *t)
  {
    rtype = t != nullptr ? t : ResidueType::rNull;
  }

  void oPdbstream::setAtomSet (const AtomSet &as)
  {
    atomset.reset (as.clone ());
  }

  void oPdbstream::setPDBType (unsigned int type)
  {
    pdbType = type;
    if (type == Pdbstream::AMBER)
      {
        atomTypeParseTable = Pdbstream::amberAtomTypeParseTable;
        residueTypeParseTable = Pdbstream::amberResidueTypeParseTable;
        header_written = true;
      }
    else
      {
        atomTypeParseTable = Pdbstream::pdbAtomTypeParseTable;
        residueTypeParseTable = Pdbstream::pdbResidueTypeParseTable;
        header_written = false;
      }
  }

  void oPdbstream::close ()
  {
    end ();
    header.clear (false);
    end_pending = false;
  }

  void oPdbstream::clear ()
  {
    std::ostream::clear ();
    header_written = pdbType == Pdbstream::AMBER;
    rtype = ResidueType::rNull;
    rid = ResId ();
    modelnb = 1;
    atomCounter = 1;
    end_pending = false;
  }

  void oPdbstream::_write_header ()
  {
    if (! header_written)
      {
        // Marked first: the header is written through writeRecord and writeRemark.
        header_written = true;
        header.write (*this);
      }
  }

  void oPdbstream::end ()
  {
    _write_header ();
    out () << std::left << std::setw (6) << "END";
    pad (Pdbstream::LINELENGTH - 6);
    out () << '\n';
  }

  void oPdbstream::pad (int i)
  {
    out ().fill (' ');
    out () << std::setw (i) << ' ';
  }

  void oPdbstream::serial (const char *record)
  {
    out () << std::left << std::setw (6) << record << std::right << std::setw (5) << atomCounter;
    if (++atomCounter > maxSerial)
      atomCounter = 1;
    end_pending = true;
  }

  oPdbstream& oPdbstream::write (const Residue &r)
  {
    _write_header ();
    rtype = r.getType ();
    rid = r.getResId ();
    for (Residue::const_iterator it = r.begin (*atomset); it != r.end (); ++it)
      {
        write (*it);
        out () << '\n';
      }
    return *this;
  }

  // A line end in a field would split the record in two, and neither part reads back.
  void oPdbstream::refuseLineEnds (const std::string *aname, const std::string &rname) const
  {
    const struct { const char *name; std::string value; } fields[] = {
      { "atom type", aname != nullptr ? *aname : std::string () },
      { "residue type", rname },
      { "chain id", std::string (1, rid.getChainId ()) },
      { "insertion code", std::string (1, rid.getInsertionCode ()) },
    };
    for (const auto &field : fields)
      if (holdsLineEnd (field.value))
        raise<IntLibException> ("lib/Pdbstream", __LINE__, "PDB format not respected: ",
                                field.name, " \"", escapeControls (field.value),
                                "\" of residue ", shown (rid),
                                field.value.size () == 1 ? " is" : " holds", " a line end.");
  }

  oPdbstream& oPdbstream::write (const Atom &at)
  {
    const std::string aname = atomTypeParseTable->toString (at.getType ());
    const std::string rname = residueTypeParseTable->toString (rtype);

    // A wider number would push the next coordinate out of its columns, and the file would
    // read back other values. Judged on the text written: -999.9996 gives -1000.000.
    const float coordinates[] = { at.getX (), at.getY (), at.getZ () };
    for (int i = 0; i < 3; ++i)
      {
        const std::string text = coordinateText (coordinates[i]);
        if (! std::isfinite (coordinates[i]) || text.size () > coordinateWidth)
          raise<IntLibException> ("lib/Pdbstream", __LINE__, "PDB format not respected: ",
                                  "xyz"[i], " coordinate \"", text, "\" of atom \"",
                                  escapeControls (aname), "\" of residue ", shown (rid),
                                  " is not a number from -999.999 to 9999.999.");
      }
    refuseLineEnds (&aname, rname);

    _write_header ();
    serial (rtype->isUnknown () ? "HETATM" : "ATOM");

    if (aname.size () > 4)
      gErr (0) << "PDB format not respected: atom type \"" << escaped (aname)
               << "\" has more than 4 characters." << std::endl;
    // Names of four characters, and names led by a digit (hydrogens such as 1H5*), start
    // in column 13; the others leave it blank.
    if (aname.size () == 4 || (! aname.empty () && aname[0] >= '0' && aname[0] <= '9'))
      out () << ' ' << std::left << std::setw (4) << aname;
    else
      out () << "  " << std::left << std::setw (3) << aname;
    out () << ' ';

    if (rname.size () > 3)
      gErr (0) << "PDB format not respected: residue type \"" << escaped (rname)
               << "\" has more than 3 characters." << std::endl;
    out () << std::right << std::setw (3) << rname << ' ' << rid.getChainId ();

    const int number = rid.getResNo ();
    if (number > 9999 || number < -999)
      gErr (0) << "PDB format not respected: residue no \"" << number
               << "\" has more than 4 digits." << std::endl;
    out () << std::setw (4) << number << rid.getInsertionCode () << "   ";

    out () << std::fixed << std::setprecision (3)
           << std::setw (8) << at.getX () << std::setw (8) << at.getY ()
           << std::setw (8) << at.getZ ();
    if (pdbType == Pdbstream::PDB)
      {
        out () << "  1.00  0.00";
        pad (14);
      }
    else
      pad (26);
    return *this;
  }

  oPdbstream& oPdbstream::ter ()
  {
    const std::string rname = residueTypeParseTable->toString (rtype);
    if (pdbType == Pdbstream::PDB)
      refuseLineEnds (nullptr, rname);
    _write_header ();
    if (pdbType != Pdbstream::PDB)
      return *this;
    serial ("TER");
    pad (6);
    out () << std::right << std::setw (3) << rname << ' ' << rid.getChainId ()
           << std::setw (4) << rid.getResNo () << rid.getInsertionCode ();
    pad (53);
    out () << '\n';
    return *this;
  }

  oPdbstream& oPdbstream::startModel ()
  {
    _write_header ();
    out () << std::left << std::setw (6) << "MODEL" << std::right << std::setw (8) << modelnb;
    pad (Pdbstream::LINELENGTH - 14);
    out () << '\n';
    ++modelnb;
    return *this;
  }

  oPdbstream& oPdbstream::endModel ()
  {
    _write_header ();
    out () << "ENDMDL";
    pad (Pdbstream::LINELENGTH - 6);
    out () << '\n';
    return *this;
  }

  oPdbstream& oPdbstream::writeRecord (const std::string &name, const std::string &text,
                                       std::size_t writable)
  {
    if (writable < 12)
      raise<IntLibException> ("lib/Pdbstream", __LINE__, "record width ",
                              static_cast<unsigned int> (writable),
                              " leaves no room for text in oPdbstream::writeRecord.");
    _write_header ();

    std::string rname = Pdbstream::trim (name);
    rname.resize (8, ' ');
    fillLines (text, std::min<std::size_t> (writable, Pdbstream::LINELENGTH) - 11, rname, true);
    return *this;
  }

  oPdbstream& oPdbstream::writeRemark (const std::string &text, int k)
  {
    _write_header ();

    std::ostringstream prefix;
    prefix << "REMARK " << std::setw (3) << std::min (k, 999) << ' ';
    const std::string p = prefix.str ();
    const std::size_t width = 70 - p.size ();

    out () << p;
    pad (static_cast<int> (width));
    out () << '\n';
    fillLines (text, width, p, false);
    return *this;
  }

  // Each line of the text (ended by a line feed, a carriage return or both) is laid out on
  // its own, so that no line end is written into a record; an empty line of the text gets an
  // empty record line. Within a line, breaks fall at the last separator that fits (the
  // separator itself is dropped); a word longer than the line is cut at the width and goes
  // on, whole, on the next line.
  void oPdbstream::fillLines (const std::string &text, std::size_t width,
                              const std::string &prefix, bool continued)
  {
    unsigned int line = 0;
    const auto emit = [&] (const std::string &part)
      {
        ++line;
        out () << prefix;
        if (continued)
          {
            if (line == 1)
              out () << "   ";
            else
              out () << std::right << std::setw (2) << line << ' ';
          }
        out () << std::left << std::setw (static_cast<int> (width)) << part << '\n';
      };

    for (std::size_t from = 0; from < text.size ();)
      {
        std::size_t to = text.find_first_of ("\r\n", from);
        if (to == std::string::npos)
          to = text.size ();
        const std::string part = text.substr (from, to - from);
        from = to + (text.compare (to, 2, "\r\n") == 0 ? 2 : 1);
        if (part.empty ())
          {
            emit (part);
            continue;
          }

        const std::size_t length = part.size ();
        std::size_t start = 0;
        std::size_t end = 0;
        bool skip = true;
        while (start < length)
          {
            std::size_t pos = part.find_first_of (separators, end + 1);
            if (pos == std::string::npos)
              pos = length;

            if (pos - start <= width)
              {
                end = pos;
                if (pos != length && part[pos] == ' ')
                  continue;
              }
            else if (end == start)
              {
                end += width;
                skip = false;
              }

            emit (part.substr (start, end - start));
            if (skip)
              start = end = end + 1;
            else
              {
                start = end;
                skip = true;
              }
          }
      }
  }

  oPdbstream& operator<< (oPdbstream &ops, const Residue &r)
  {
    return ops.write (r);
  }

  oPdbstream& operator<< (oPdbstream &ops, const Atom &at)
  {
    return ops.write (at);
  }
}
