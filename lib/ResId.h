// Residue identifiers: chain, number and insertion code, as structure files name residues.
// Models, relations and the report order and print residues by them; the residue selection
// text is a list of identifiers in the text form written here.
#ifndef RIBOZEN_RESID_H
#define RIBOZEN_RESID_H

#include <ostream>

namespace ribozen
{
  class Exception;
  class iBinstream;
  class oBinstream;

  class ResId
  {
    // A blank chain or insertion code means that there is none.
    char chain;
    int no;
    char iCode;

  public:
    ResId () : chain (' '), no (-1), iCode (' ') {}
    ResId (char chainid, int resno, char ic) : chain (chainid), no (resno), iCode (ic) {}
    ResId (const ResId &other) : chain (other.chain), no (other.no), iCode (other.iCode) {}

    // Parses the text form; throws FatalLibException on malformed text.
    ResId (const char *str);

    virtual ~ResId () {}

    ResId& operator= (const ResId &other)
    {
      chain = other.chain;
      no = other.no;
      iCode = other.iCode;
      return *this;
    }

    bool operator== (const ResId &other) const
    { return chain == other.chain && no == other.no && iCode == other.iCode; }
    bool operator!= (const ResId &other) const { return !operator== (other); }

    // Chain, then number, then insertion code; characters compare as signed bytes.
    bool operator< (const ResId &other) const;

    // The identifier k numbers further (or back) on the same chain, without insertion code.
    ResId operator+ (int k) const;
    ResId operator- (int k) const;

    // Same chain and numbers one apart, whatever the insertion codes.
    bool areContiguous (const ResId &other) const;

    char getChainId () const { return chain; }
    void setChainId (char chainid) { chain = chainid; }
    int getResNo () const { return no; }
    void setResNo (int resno) { no = resno; }
    char getInsertionCode () const { return iCode; }
    void setInsertionCode (char ic) { iCode = ic; }

    virtual std::ostream& write (std::ostream &os) const;
  };

  std::ostream& operator<< (std::ostream &os, const ResId &obj);
  std::ostream& operator<< (std::ostream &os, const ResId *obj);
  Exception& operator<< (Exception &ex, const ResId &obj);

  // 8 bytes: the number (4), then chain and insertion code (2 each).
  oBinstream& operator<< (oBinstream &obs, const ResId &obj);
  iBinstream& operator>> (iBinstream &ibs, ResId &obj);
}

#endif
