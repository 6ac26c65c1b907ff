# What a user does with a class that was rejected whole: paste its record
# from the reject file into the output listing.
sed '/^-\{80\}\r$/d' out.rej >> out.il
