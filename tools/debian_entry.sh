# Sourced by tools/qt_from_debian_source.sh. Finds the system's Debian entry for a suite in
# either of apt's formats: the one-line format ("deb [signed-by=…] URI SUITE COMPONENTS"),
# which the Debian installer writes to sources.list, in sources.list and
# sources.list.d/*.list; and the deb822 format, which container images use, in
# sources.list.d/*.sources.

# Prints the entry for suite $2 under the root folder $1 ("" for this system) as two
# deb822 lines, "URIs: …" and "Signed-By: …" (empty where the entry names no keyring).
# Where there is none, says so on standard error and fails.
debian_entry() {
    local root=$1 suite=$2 one_line=() deb822=() file entry=""
    for file in "$root/etc/apt/sources.list" "$root"/etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] && one_line+=("$file")
    done
    for file in "$root"/etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && deb822+=("$file")
    done
    if [ ${#one_line[@]} -gt 0 ]; then
        entry=$(awk -v suite="$suite" '
            { sub(/#.*/, "") }
            $1 == "deb" {
                key = ""; i = 2
                if ($2 ~ /^\[/) {
                    options = ""
                    for (; i <= NF; i++) {
                        options = options " " $i
                        if ($i ~ /\]$/) { i++; break }
                    }
                    gsub(/[][]/, " ", options)
                    n = split(options, option, " ")
                    for (j = 1; j <= n; j++) {
                        if (option[j] ~ /^signed-by=/) key = substr(option[j], 11)
                    }
                }
                if ($(i + 1) == suite) {
                    print "URIs: " $i
                    print (key == "" ? "" : "Signed-By: " key)
                    exit
                }
            }' "${one_line[@]}")
    fi
    if [ -z "$entry" ] && [ ${#deb822[@]} -gt 0 ]; then
        entry=$(awk -v suite="$suite" '
            BEGIN { RS = ""; FS = "\n" }
            /(^|\n)Types:[^\n]*deb/ && !/(^|\n)Enabled: *no/ {
                uri = ""; suites = ""; key = ""
                for (i = 1; i <= NF; i++) {
                    if ($i ~ /^URIs:/) uri = $i
                    if ($i ~ /^Suites:/) suites = $i
                    if ($i ~ /^Signed-By:/) key = $i
                }
                if (uri != "" && (" " suites " ") ~ (" " suite " ")) { print uri; print key; exit }
            }' "${deb822[@]}")
    fi
    if [ -z "$entry" ]; then
        echo "No Debian $suite entry in $root/etc/apt/sources.list or" \
             "$root/etc/apt/sources.list.d/ to take the source from." >&2
        return 1
    fi
    printf '%s\n' "$entry"
}
