# bash completion for dolmira

# Adds to COMPREPLY the folders and the record files (by extension, in either case) whose names
# begin with $1. Names are read one a line, so blanks and any other characters stay in them, and
# the extensions are matched by plain patterns, so nothing depends on extglob.
_dolmira_records() {
  local name names
  mapfile -t names < <(compgen -d -- "$1")
  COMPREPLY+=("${names[@]}")
  mapfile -t names < <(compgen -f -- "$1")
  for name in "${names[@]}"; do
    [[ -d "$name" ]] && continue
    case "${name,,}" in
      *.sgf|*.mgt|*.bdl|*.bdt|*.bdx|*.bdw|*.eps|*.b[0-9][0-9]) COMPREPLY+=("$name") ;;
    esac
  done
}

# Sets COMPREPLY to the words of $1 that begin with $2.
_dolmira_words() {
  mapfile -t COMPREPLY < <(compgen -W "$1" -- "$2")
}

_dolmira() {
  local cur prev command i
  cur="${COMP_WORDS[COMP_CWORD]}"
  prev="${COMP_WORDS[COMP_CWORD-1]}"
  command=""
  for ((i = 1; i < COMP_CWORD; i++)); do
    case "${COMP_WORDS[i]}" in
      render|text|info|convert|help) command="${COMP_WORDS[i]}"; break ;;
    esac
  done
  COMPREPLY=()
  if [[ -z "$command" ]]; then
    _dolmira_words "render text info convert help --help --version" "$cur"
    return
  fi
  if [[ "$command" == help ]]; then
    _dolmira_words "render text info convert" "$cur"
    return
  fi

  case "$prev" in
    --format) _dolmira_words "sgf mgt bdl bdt bdx bdw eps" "$cur"; return ;;
    --board) _dolmira_words "wood plain" "$cur"; return ;;
    --stones) _dolmira_words "images flat" "$cur"; return ;;
    --to)
      if [[ "$command" == render ]]; then
        _dolmira_words "png jpg webp" "$cur"
      else
        _dolmira_words "sgf bdw" "$cur"
      fi
      return ;;
    --notes) _dolmira_words "picture stderr none" "$cur"; return ;;
    --coordinates)
      # A style, or the record that follows.
      [[ "design" == "$cur"* ]] && COMPREPLY+=(design)
      compopt -o filenames
      _dolmira_records "$cur"
      return ;;
    --name) _dolmira_words "full stem" "$cur"; return ;;
    -o|--output)
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      compopt -o filenames
      return ;;
    --move|--range|--numbers-from|--size|--view|--options|--data|--game|-j|--jobs) return ;;
  esac

  local common="--help --recursive -r --format --game --partial --quiet -q --jobs -j"
  local writes="--output -o --force -f --update -u --name --data"
  local options
  case "$command" in
    render)
      options="$common $writes --move --range --numbers-from --size --viewer --user-board
               --numbers --no-numbers --coordinates --no-coordinates --marker --no-marker
               --board --stones --view --options --notes --to" ;;
    text) options="$common --data" ;;
    info) options="$common --json" ;;
    convert) options="$common $writes --to" ;;
  esac
  if [[ "$cur" == -* ]]; then
    _dolmira_words "$options" "$cur"
    return
  fi
  compopt -o filenames
  _dolmira_records "$cur"
}
complete -F _dolmira dolmira
