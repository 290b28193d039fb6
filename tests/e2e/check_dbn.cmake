# Checks the tool's report on a structure against the structure's published secondary structure
# (a dot-bracket file: a '>' title line, the sequence, the brackets; position i is residue
# <CHAIN>i; lower-case letters are modified nucleotides). Called by CTest as cmake -P with
# PROG, DATA (the directory of both files), PDB, DBN and CHAIN.
#  - Every bracketed pair (all bracket kinds) of two standard nucleotides must be reported as a
#    canonical cis Watson-Crick pair: G-C and C-G of class XIX, A-U and U-A of class XX, and the
#    G-U wobble of class XXVIII with the Watson-Crick edge of the G facing the sugar-side corner
#    of the Watson-Crick edge of the U (Ww/Ws).
#    Pairs with a modified nucleotide are not checked: names that the PDB naming table does not
#    know (5MC, 2MG, ...) give residue types of their own, which are no nucleic acids, get no
#    base hydrogens or lone pairs and so never stack or pair.
#  - Every standard nucleotide has a pucker and a glycosyl orientation ("unknown" appears
#    nowhere); every other residue of the sequence is listed by its name in the file, alone.
execute_process(COMMAND "${PROG}" "${PDB}" WORKING_DIRECTORY "${DATA}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "exit status ${rc}, standard error:\n${err}")
endif()
set(out "\n${out}")
set(bad "")

file(STRINGS "${DATA}/${DBN}" dbn_lines REGEX "^[^>]")
list(GET dbn_lines 0 seq)
list(GET dbn_lines 1 brackets)
string(LENGTH "${seq}" n)

# Residue names in the file, by number, from the first record of each residue of the chain.
file(STRINGS "${DATA}/${PDB}" records REGEX "^(ATOM  |HETATM)")
foreach(record IN LISTS records)
  string(SUBSTRING "${record}" 21 1 chain)
  if(chain STREQUAL CHAIN)
    string(SUBSTRING "${record}" 22 4 number)
    string(STRIP "${number}" number)
    if(NOT DEFINED name_${number})
      string(SUBSTRING "${record}" 17 3 name)
      string(STRIP "${name}" name_${number})
    endif()
  endif()
endforeach()

# Residue lines.
if(out MATCHES "unknown")
  string(APPEND bad "a pucker or glycosyl orientation is unknown\n")
endif()
math(EXPR last "${n} - 1")
foreach(k RANGE ${last})
  math(EXPR i "${k} + 1")
  string(SUBSTRING "${seq}" ${k} 1 letter)
  set(name "${name_${i}}")
  if(letter MATCHES "^[ACGU]$" AND NOT name STREQUAL letter)
    string(APPEND bad "${CHAIN}${i}: ${name} in the file, ${letter} in the sequence\n")
  elseif(name MATCHES "^[ACGU]$")
    if(NOT out MATCHES "\n${CHAIN}${i} : ${name} [^ \n]+ [^ \n]+\n")
      string(APPEND bad "no conformation line for ${CHAIN}${i} ${name}\n")
    endif()
  elseif(NOT out MATCHES "\n${CHAIN}${i} : ${name}\n")
    string(APPEND bad "no line '${CHAIN}${i} : ${name}'\n")
  endif()
endforeach()

# Pairs: one stack of open positions per bracket kind.
set(opening "([{<")
set(closing ")]}>")
set(checked 0)
foreach(k RANGE ${last})
  math(EXPR i "${k} + 1")
  string(SUBSTRING "${brackets}" ${k} 1 c)
  string(FIND "${opening}" "${c}" open_kind)
  string(FIND "${closing}" "${c}" close_kind)
  if(open_kind GREATER -1)
    list(APPEND open_${open_kind} ${i})
    continue()
  elseif(close_kind EQUAL -1)
    continue()
  endif()
  list(POP_BACK open_${close_kind} j)
  math(EXPR kj "${j} - 1")
  string(SUBSTRING "${seq}" ${kj} 1 x)
  string(SUBSTRING "${seq}" ${k} 1 y)
  if(NOT x MATCHES "^[ACGU]$" OR NOT y MATCHES "^[ACGU]$")
    continue()
  endif()
  set(kind "${x}-${y}")
  if(kind MATCHES "^(G-C|C-G)$")
    set(tail "Ww/Ww pairing antiparallel cis XIX")
  elseif(kind MATCHES "^(A-U|U-A)$")
    set(tail "Ww/Ww pairing antiparallel cis XX")
  elseif(kind STREQUAL "G-U")
    set(tail "Ww/Ws pairing antiparallel cis XXVIII")
  elseif(kind STREQUAL "U-G")
    set(tail "Ws/Ww pairing antiparallel cis XXVIII")
  else()
    string(APPEND bad "${CHAIN}${j}-${CHAIN}${i}: no canonical pair ${kind}\n")
    continue()
  endif()
  set(line "${CHAIN}${j}-${CHAIN}${i} : ${kind} ${tail} ")
  string(FIND "${out}" "\n${line}\n" at)
  if(at EQUAL -1)
    string(APPEND bad "missing: '${line}'\n")
  endif()
  math(EXPR checked "${checked} + 1")
endforeach()

if(checked EQUAL 0)
  string(APPEND bad "no pair of standard nucleotides in ${DBN}\n")
endif()
if(NOT bad STREQUAL "")
  message(FATAL_ERROR "${bad}")
endif()
message("${checked} pairs checked")
