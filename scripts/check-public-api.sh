#!/usr/bin/env bash
# The public headers against the outside host that references every one of their
# names (tests/install/every_symbol/every_symbol.cpp).
#
#   scripts/check-public-api.sh
#       Reads the public headers (not *_p.h). Fails when a class defined at namespace
#       scope, or a free function declared there that is not inline, lacks
#       ORVANE_EXPORT: the library is built with hidden symbols, so a host could not
#       link it. Fails as well when the host source does not name an exported class,
#       or does not take the address (&namespace::Name) of each overload of an
#       exported free function.
#
#   scripts/check-public-api.sh --linked LIBRARY HOST
#       After the host is built: for every exported class of the public headers that
#       has symbols in LIBRARY, HOST imports at least one of them, and it imports every
#       exported free function of those headers that LIBRARY defines, each overload.
#
# The headers follow the repository's clang-format style, which this relies on: what
# starts in the first column is at namespace scope (or an access label).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
host_source=$root/tests/install/every_symbol/every_symbol.cpp

# One line per public name: "class NAME QUALIFIED", "function NAME QUALIFIED", or
# "unexported FILE:LINE: TEXT".
public_names()
{
    local header
    while IFS= read -r header; do
        awk -v file="${header#"$root"/}" '
            { sub(/[[:space:]]*\/\/.*$/, "") }
            # Namespaces, and the bodies of inline functions, open and close in the
            # first column; a template is defined in the header and needs no export.
            /^namespace [A-Za-z_][A-Za-z0-9_]* \{/ { ns = ns $2 "::"; next }
            /^\{/ { body++; next }
            /^} *$/ {
                if (body > 0) body--
                else sub(/[A-Za-z0-9_]+::$/, "", ns)
                next
            }
            /^template/ { template = 1; next }
            template { template = ($0 !~ /^[A-Za-z_]/); next }
            # A class or struct that opens at namespace scope, or one nested in it.
            /^(class|struct) / {
                if ($0 ~ /^(class|struct) [A-Za-z_][A-Za-z0-9_]*;/) next
                if ($0 !~ /ORVANE_EXPORT/) { print "unexported " file ":" NR ": " $0; next }
                outer = $3
                print "class " $3 " " ns $3
                next
            }
            /^[[:space:]]+(class|struct) ORVANE_EXPORT / {
                match($0, /ORVANE_EXPORT [A-Za-z_][A-Za-z0-9_]*/)
                name = substr($0, RSTART + 14, RLENGTH - 14)
                print "class " name " " ns outer "::" name
                next
            }
            # A free function: a first-column line with a name and "(".
            /^[A-Za-z_]/ && /[A-Za-z0-9_] *\(/ {
                if ($0 ~ /^(namespace|using|typedef|template|enum|inline|constexpr|static|Q_|QT_)/) next
                if ($0 ~ /^ORVANE_EXPORT /) {
                    match($0, /[A-Za-z_][A-Za-z0-9_]* *\(/)
                    name = substr($0, RSTART, RLENGTH)
                    sub(/ *\($/, "", name)
                    print "function " name " " ns name
                } else {
                    print "unexported " file ":" NR ": " $0
                }
            }
        ' "$header"
    done < <(find "$root/src/orvane" -name '*.h' ! -name '*_p.h' | sort)
}

names=$(public_names)
status=0

if [[ ${1:-} == --linked ]]; then
    library=$2
    host=$3
    # Strong definitions only: a weak one (an inline member, the type information of a
    # class without a key function) may be emitted by the host itself.
    defined=$(nm -DC --defined-only "$library" | sed -nE 's/^[0-9a-f]+ [BDRT] //p')
    imported=$(nm -DC --undefined-only "$host" | sed -E 's/^ +[A-Za-z] //')
    while read -r kind name qualified; do
        case $kind in
        class)
            # Members, and the class's own vtable and type information.
            pattern="^(${qualified}::|(vtable|typeinfo|typeinfo name) for ${qualified}$)"
            grep -qE "$pattern" <<<"$defined" || continue
            if ! grep -qE "$pattern" <<<"$imported"; then
                echo "public API: the host imports no symbol of $qualified"
                status=1
            fi
            ;;
        function)
            while IFS= read -r symbol; do
                if ! grep -qxF "$symbol" <<<"$imported"; then
                    echo "public API: the host does not import $symbol"
                    status=1
                fi
            done < <(grep -E "^${qualified}\(" <<<"$defined" | sort -u)
            ;;
        esac
    done < <(grep -E '^(class|function) ' <<<"$names" | sort -u)
    exit $status
fi

while read -r kind rest; do
    [[ $kind == unexported ]] || continue
    echo "public API: not exported (add ORVANE_EXPORT): $rest"
    status=1
done <<<"$names"

# The host's code without its comments.
code=$(sed -E 's|//.*$||' "$host_source")
while read -r name; do
    if ! grep -qw -- "$name" <<<"$code"; then
        echo "public API: $(basename "$host_source") does not use the class $name"
        status=1
    fi
done < <(awk '$1 == "class" { print $2 }' <<<"$names" | sort -u)
while read -r overloads qualified; do
    taken=$(grep -oE "&${qualified}\b" <<<"$code" | wc -l || true)
    if ((taken < overloads)); then
        echo "public API: $(basename "$host_source") takes the address of &$qualified $taken times, for $overloads overloads"
        status=1
    fi
done < <(awk '$1 == "function" { print $3 }' <<<"$names" | sort | uniq -c)
exit $status
