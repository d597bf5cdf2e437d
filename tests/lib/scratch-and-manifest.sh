# Sourced by the install and package checks: a scratch folder removed on exit, the build
# tree's install manifest (which `cmake --install` and CPack rewrite) put back as it was, and
# a `fail` that counts failures. Expects $build.
scratch=$(mktemp -d)
manifest="$build/install_manifest.txt"
[[ -f "$manifest" ]] && cp "$manifest" "$scratch/saved_manifest"
restore() {
  if [[ -f "$scratch/saved_manifest" ]]; then cp "$scratch/saved_manifest" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$scratch"
}
trap restore EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
