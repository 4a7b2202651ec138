# bash completion for dolmira
_dolmira() {
  local cur prev command i
  cur="${COMP_WORDS[COMP_CWORD]}"
  prev="${COMP_WORDS[COMP_CWORD-1]}"
  command=""
  for ((i = 1; i < COMP_CWORD; i++)); do
    case "${COMP_WORDS[i]}" in
      render|text|info|convert) command="${COMP_WORDS[i]}"; break ;;
    esac
  done
  if [[ -z "$command" ]]; then
    COMPREPLY=($(compgen -W "render text info convert --help --version" -- "$cur"))
    return
  fi

  local records='@(sgf|SGF|mgt|MGT|bdl|BDL|bdt|BDT|bdx|BDX|bdw|BDW|eps|EPS|[bB][0-9][0-9])'
  case "$prev" in
    --format) COMPREPLY=($(compgen -W "sgf mgt bdl bdt bdx bdw eps" -- "$cur")); return ;;
    --board) COMPREPLY=($(compgen -W "wood plain" -- "$cur")); return ;;
    --stones) COMPREPLY=($(compgen -W "images flat" -- "$cur")); return ;;
    --to) COMPREPLY=($(compgen -W "sgf bdw" -- "$cur")); return ;;
    -o|--output) COMPREPLY=($(compgen -f -- "$cur")); compopt -o filenames; return ;;
    --move|--range|--numbers-from|--size|--view|--options|--data) return ;;
  esac

  local common="--help --recursive -r --format --quiet -q"
  local options
  case "$command" in
    render)
      options="$common --output -o --force -f --data --move --range --numbers-from --size
               --viewer --user-board --numbers --no-numbers --coordinates --no-coordinates
               --marker --no-marker --board --stones --view --options" ;;
    text) options="$common --data" ;;
    info) options="$common --json" ;;
    convert) options="$common --output -o --force -f --data --to" ;;
  esac
  if [[ "$cur" == -* ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
    return
  fi
  compopt -o filenames
  COMPREPLY=($(compgen -d -- "$cur") $(compgen -f -X "!*.$records" -- "$cur"))
}
complete -F _dolmira dolmira
